#!/usr/bin/python3
# Writes a spreadsheet (flat ODS) of a lab table whose cells are formatted
# #,##0 (values) and 0.00 (errors) in the locale LANG-COUNTRY, for LibreOffice
# Calc to export as CSV (see README.md).
#   make-sheet.py LANG COUNTRY 4|2 > SHEET.fods
import sys

lang, country, cols = sys.argv[1], sys.argv[2], sys.argv[3]
rows = [("Intensidad (mA)", "eI (mA)", "Tensión (V)", "eU (V)"),
        (1000, 1.25, 1500, 0.5), (1200, 1.25, 1790, 0.5), (2500, 2.5, 3760, 0.75),
        (12000, 10, 18100, 2.5), (1234567, 100, 1851000, 250)]
styles = ["grouped", "twodec", "grouped", "twodec"]
if cols == "2":
    rows = [(r[0], r[2]) for r in rows]
    styles = ["grouped", "grouped"]


def cell(v, style):
    if isinstance(v, str):
        return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % v
    return ('<table:table-cell table:style-name="%s" office:value-type="float" office:value="%r"/>'
            % (style, v))


body = "".join("<table:table-row>%s</table:table-row>" %
               "".join(cell(v, styles[i]) for i, v in enumerate(r)) for r in rows)
print(f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <number:number-style style:name="N1" number:language="{lang}" number:country="{country}"><number:number number:decimal-places="0" number:min-integer-digits="1" number:grouping="true"/></number:number-style>
 <number:number-style style:name="N2" number:language="{lang}" number:country="{country}"><number:number number:decimal-places="2" number:min-integer-digits="1"/></number:number-style>
 <style:style style:name="grouped" style:family="table-cell" style:data-style-name="N1"/>
 <style:style style:name="twodec" style:family="table-cell" style:data-style-name="N2"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Hoja1">{body}</table:table></office:spreadsheet></office:body>
</office:document>''')
