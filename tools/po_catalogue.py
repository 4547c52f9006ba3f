"""Reads a gettext catalogue (.po) as msgmerge and xgettext write it: its
entries separated by empty lines. Used by tools/po-to-js and
tests/messages-test."""
import re


def unquote(s):
    return bytes(s[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def _blocks(path):
    """(msgid, [msgstr...], fuzzy, {source path...}) of each entry of a
    catalogue, without its header and obsolete entries."""
    with open(path, encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    for block in blocks:
        fields, field, fuzzy, named = {}, None, False, set()
        for line in block.splitlines():
            line = line.strip()
            if line.startswith("#:"):
                named.update(ref.split(":")[0] for ref in line[2:].split())
            elif line.startswith("#,"):
                fuzzy = fuzzy or "fuzzy" in line
            elif line.startswith("#"):
                continue
            elif m := re.match(r"(msgid|msgid_plural|msgstr(?:\[\d+\])?) (\".*\")$", line):
                field = m.group(1)
                fields[field] = unquote(m.group(2))
            elif line.startswith('"') and field:
                fields[field] += unquote(line)
        if fields.get("msgid"):
            strings = [v for k, v in sorted(fields.items()) if k.startswith("msgstr")]
            yield fields["msgid"], strings, fuzzy, named


def read_po(path):
    """{msgid: ([msgstr...], fuzzy)} of a catalogue, without its header and
    obsolete entries; a plural entry's msgid is its singular, its msgstrs one
    a form."""
    return {msgid: (strings, fuzzy) for msgid, strings, fuzzy, _ in _blocks(path)}


def message_sources(path):
    """{msgid: {source path...}}: the files each message of a catalogue is
    said in (its #: lines)."""
    return {msgid: named for msgid, _, _, named in _blocks(path)}
