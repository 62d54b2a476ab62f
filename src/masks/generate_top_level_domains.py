#!/usr/bin/env python3
"""Writes the top-level domains of the public suffix list as a regular-expression alternation in a C++ string.

usage: generate_top_level_domains.py LIST OUTPUT

The names are the single-label rules of the list's ICANN section, internationalised names in their "xn--" form.
The e-mail masks put them in their complete pattern. The alternation is factored by the names' first two letters
("c(a|at|om)|..."): a flat list of some fifteen hundred names makes the matcher's compiler recurse once per name,
deeper than a thread's stack allows in a debug build.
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


def factored(names, depth=2):
    """An alternation matching exactly the names, grouped by their first letters up to `depth` levels."""
    if depth == 0 or len(names) <= 8:
        return "|".join(names)
    groups = {}
    for name in names:
        groups.setdefault(name[:1], []).append(name[1:])
    parts = []
    for first in sorted(groups):
        rests = groups[first]
        if first == "":
            parts.append("")
        elif rests == [""]:
            parts.append(first)
        else:
            parts.append(first + "(" + factored(sorted(rests), depth - 1) + ")")
    return "|".join(parts)


def main(source, output):
    try:
        with open(source, encoding="utf-8") as f:
            names = top_level_domains(f)
    except OSError as error:
        sys.exit(f"cannot read the public suffix list: {error} (install the publicsuffix package)")
    if len(names) < 1000:
        sys.exit(f"{source} gives only {len(names)} top-level domains: not a public suffix list")
    pattern = factored(names)
    with open(output, "w", encoding="ascii") as f:
        f.write("// Generated from the public suffix list; do not edit.\n")
        f.write(f"// {len(names)} names.\n")
        f.write("#define OX_TOP_LEVEL_DOMAINS \\\n")
        for start in range(0, len(pattern), 100):
            f.write(f'  L"{pattern[start:start + 100]}"' + (" \\\n" if start + 100 < len(pattern) else "\n"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
