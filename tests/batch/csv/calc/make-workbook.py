#!/usr/bin/python3
# Writes a workbook (flat ODS) of two sheets, for Calc to save as .ods and
# .xlsx and to export sheet by sheet as CSV (see README.md):
#   "Aceleración", a sensor app's export: five columns of General numbers
#     under a header of names with units;
#   "Péndulo", a pendulum's lengths and periods with their errors, the errors
#     of T a formula over T, a note on a header cell and a blank row.
#   make-workbook.py > workbook.fods
rows_acceleration = [("Time (s)", "Acceleration x (m/s^2)", "Acceleration y (m/s^2)",
                      "Acceleration z (m/s^2)", "Absolute acceleration (m/s^2)")]
for i in range(8):
    t = 0.0100943 * i
    x, y, z = 0.0213 * i - 0.11, 0.3517 - 0.0191 * i, 9.80665 + 0.0043 * i
    rows_acceleration.append((round(t, 7), round(x, 7), round(y, 7), round(z, 7),
                              round((x * x + y * y + z * z) ** 0.5, 7)))

lengths = [0.2, 0.4, 0.6, 0.8, 1.0, 1.2]
periods = [0.898, 1.269, 1.554, 1.795, 2.006, 2.198]


def number(v):
    return '<table:table-cell office:value-type="float" office:value="%r"/>' % v


def text(s, note=None):
    annotation = ('<office:annotation><text:p>%s</text:p></office:annotation>' % note
                  if note else "")
    return ('<table:table-cell office:value-type="string">%s<text:p>%s</text:p>'
            '</table:table-cell>' % (annotation, s))


def row(cells):
    return "<table:table-row>%s</table:table-row>" % "".join(cells)


acceleration = "".join(row([text(v) if isinstance(v, str) else number(v) for v in r])
                       for r in rows_acceleration)
pendulum = row([text("L (m)"), text("eL (m)"), text("T (s)", "10 oscilaciones, dividido"),
                text("eT (s)")])
for i, (length, period) in enumerate(zip(lengths, periods)):
    if i == 3:
        pendulum += row(['<table:table-cell table:number-columns-repeated="4"/>'])
    line = i + 2 + (i >= 3)
    pendulum += row([number(length), number(0.002), number(period),
                     '<table:table-cell table:formula="of:=[.C%d]*0.005+0.001" '
                     'office:value-type="float" office:value="%r"/>'
                     % (line, period * 0.005 + 0.001)])

print(f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
<table:table table:name="Aceleración">{acceleration}</table:table>
<table:table table:name="Péndulo">{pendulum}</table:table>
</office:spreadsheet></office:body>
</office:document>''')
