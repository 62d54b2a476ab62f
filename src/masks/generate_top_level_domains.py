#!/usr/bin/env python3
"""Writes the top-level domains of the public suffix list as a C++ string of names separated by "|".

usage: generate_top_level_domains.py LIST OUTPUT

The names are the single-label rules of the list's ICANN section, internationalised names in their "xn--" form,
sorted. The e-mail masks put them in their complete pattern.
"""
import sys


def top_level_domains(lines):
    names, in_icann = set(), False
    for raw in lines:
        line = raw.strip()
        if line.startswith("// ===BEGIN ICANN DOMAINS==="):
            in_icann = True
        elif line.startswith("// ===END ICANN DOMAINS==="):
            in_icann = False
        elif in_icann and line and not line.startswith("//") and "." not in line:
            name = line.lstrip("!*")
            if name:
                names.add(name if name.isascii() else "xn--" + name.encode("punycode").decode("ascii"))
    return sorted(names)


def main(source, output):
    try:
        with open(source, encoding="utf-8") as f:
            names = top_level_domains(f)
    except OSError as error:
        sys.exit(f"cannot read the public suffix list: {error} (install the publicsuffix package)")
    if len(names) < 1000:
        sys.exit(f"{source} gives only {len(names)} top-level domains: not a public suffix list")
    with open(output, "w", encoding="ascii") as f:
        f.write("// Generated from the public suffix list; do not edit.\n")
        f.write(f"// {len(names)} names.\n")
        f.write("#define OX_TOP_LEVEL_DOMAINS \\\n")
        line = ""
        for i, name in enumerate(names):
            line += name + ("" if i == len(names) - 1 else "|")
            if len(line) > 100:
                f.write(f'  L"{line}" \\\n')
                line = ""
        f.write(f'  L"{line}"\n')


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
