#!/usr/bin/env python3
"""make_seeds.py KVDOCX OUT SAMPLES [FOLDER]: makes the dictionary and each target's seeds.

The documents in the folder are cut down first, since a fuzzer gets further with small inputs.
"""
import hashlib
import io
import pathlib
import random
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile
import zlib

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"
MAIN_PART_ELEMENTS = 200
OTHER_PART_ELEMENTS = 50
MEDIA_BYTES = 100
SEED_BYTES = 48 * 1024
UNREAD_PARTS = re.compile("customXml|glossary|webSettings|notes|comments|thumbnail|Effects|chart|diagram|activeX|fonts/")
UNREAD_ELEMENTS = re.compile("}(latentStyles|fmtScheme|objectDefaults|rsids|Choice|extLst|lang|proofErr)$")
UNREAD_ATTRIBUTES = re.compile("}(rsid.*|gfxdata|paraId|textId|Ignorable)$")
DECLARATION = re.compile(rb"""xmlns:(\w+)=["']([^"']*)["']""")
# KV_OPTION_HYPERLINK_FIELDS | KV_OPTION_STORE_FIELDS
OPTION_FLAGS = 0x80400
# The bits of the first byte of a seed of the target parts, as parts_fuzzer.cpp reads them.
OLD_VERSION, HYPERLINK_FIELDS, STORE_FIELDS, IGNORE_OLE, EXCHANGE_TITLE, DOCUMENT_DIRECTORY, LINK_DIRECTORY, WINDOW = (
    1 << bit for bit in range(8)
)
SETTINGS = (
    0,
    OLD_VERSION | HYPERLINK_FIELDS | IGNORE_OLE,
    HYPERLINK_FIELDS | STORE_FIELDS | EXCHANGE_TITLE | DOCUMENT_DIRECTORY | WINDOW,
    HYPERLINK_FIELDS | STORE_FIELDS | EXCHANGE_TITLE | DOCUMENT_DIRECTORY | LINK_DIRECTORY | WINDOW,
)


def write_dictionary(path):
    """The vocabulary's names, and the texts that the sources compare with."""
    words = set()
    for source in SOURCES.rglob("*.[ch]*"):
        text = source.read_text()
        for names in re.findall(r"^KV_VOCABULARY\(\w+, \w+,([^)]*)\)", text, re.MULTILINE):
            words.update(name.rstrip("_").replace("_", "-") for name in re.findall(r"\w+", names))
        words.update(re.findall(r'[ ({u]"((?:[\w #%:/.*@-]|\\\\){2,40})"[,;)}]', text, re.ASCII))
    path.write_text("".join(f'"{word}"\n' for word in sorted(words)))


def prune(root, limit):
    for element in root.iter():
        element[:] = [child for child in element if not UNREAD_ELEMENTS.search(child.tag)]
        element.attrib = {name: value for name, value in element.items() if not UNREAD_ATTRIBUTES.search(name)}
    chance = random.Random(0)
    while sum(1 for _ in root.iter()) > limit:
        widest = max(root.iter(), key=len)
        widest[:] = [widest[index] for index in sorted(chance.sample(range(len(widest)), len(widest) * 2 // 3))]


def shrink(name, content, namespaces):
    """Every document's main part declares the sample's prefixes, so that elements can move between documents."""
    if not name.startswith("word/") or name.endswith(".rels"):
        return content
    if not name.endswith(".xml"):
        return content[:MEDIA_BYTES]
    root = ET.fromstring(content)
    is_main = name.startswith("word/document")
    prune(root, MAIN_PART_ELEMENTS if is_main else OTHER_PART_ELEMENTS)
    xml = ET.tostring(root, encoding="utf-8")
    missing = [b' xmlns:%s="%s"' % pair for pair in namespaces.items() if is_main and b"xmlns:%s=" % pair[0] not in xml]
    return xml.replace(b" ", b"".join(missing) + b" ", 1)


def read_parts(path):
    with zipfile.ZipFile(path) as archive:
        return {name: archive.read(name) for name in archive.namelist() if not UNREAD_PARTS.search(name)}


def zip_parts(parts):
    output = io.BytesIO()
    with zipfile.ZipFile(output, "w") as archive:
        for name, content in parts.items():
            archive.writestr(zipfile.ZipInfo(name), content, zipfile.ZIP_DEFLATED)
    return output.getvalue()


class Seeds:
    def __init__(self, program, folder):
        self.program = program
        self.folder = folder

    def add(self, target, content):
        if len(content) <= SEED_BYTES:
            (self.folder / target).mkdir(parents=True, exist_ok=True)
            (self.folder / target / hashlib.sha1(content).hexdigest()).write_bytes(content)

    def add_media(self, parts):
        for name, content in parts.items():
            if name.endswith(".bin") and "embeddings/" in name:
                self.add("storage", content)
            elif name.lower().endswith((".png", ".wmf", ".emf")):
                self.add("preview", content)

    def add_document(self, parts, settings):
        body = b"".join(b"\f@%s\n%s" % (name.encode(), content) for name, content in parts.items())
        self.add("parts", bytes([settings]) + body)
        package, block = self.folder / "seed.docx", self.folder / "seed.kvd"
        package.write_bytes(zip_parts(parts))
        self.add("package", package.read_bytes())
        command = [self.program, "import", package, block, "--option-flags", hex(OPTION_FLAGS)]
        if subprocess.run(command, stderr=subprocess.DEVNULL).returncode == 0:
            self.add("block", block.read_bytes())


def main(program, out, samples, folder=None):
    seeds = Seeds(program, pathlib.Path(out))
    for sample in pathlib.Path(samples).iterdir():
        seeds.add(sample.name.split("-")[0], sample.read_bytes())
    parts = read_parts(pathlib.Path(samples) / "package-every-feature")
    seeds.add_media(parts)
    for settings in SETTINGS:
        seeds.add_document(parts, settings)
    write_dictionary(seeds.folder / "dictionary")

    namespaces = dict(DECLARATION.findall(parts["word/document.xml"]))
    for prefix, uri in namespaces.items():
        ET.register_namespace(prefix.decode(), uri.decode())
    for number, path in enumerate(sorted(pathlib.Path(folder).rglob("*.do[ct][xm]")) if folder else []):
        try:
            parts = read_parts(path)
            seeds.add_media(parts)
            seeds.add_document({name: shrink(name, part, namespaces) for name, part in parts.items()}, number % 256)
        except (zipfile.BadZipFile, zlib.error, ET.ParseError, EOFError, RuntimeError, ValueError):
            seeds.add("package", path.read_bytes())


if __name__ == "__main__":
    main(*sys.argv[1:])
