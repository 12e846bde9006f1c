#!/usr/bin/env python3
"""Fails when a routine file defines its own copy of an instruction form.

Usage: ops_vocabulary.py OPS_HEADER FOLDER_OR_FILE...

The forms are the functions of OPS_HEADER (vxm_ops.h). A definition in a .cpp or .h
below a FOLDER is a copy when its name is a form's name, a form's name with a suffix
(move_w_imm_abs), an unsized mnemonic with a suffix (btst_abs, lea_a0), or a sized
mnemonic with the size at its end or spelt out (tst_rec_w, addq_word_abs), whatever
qualifiers or attribute macros stand before it, and also behind a helper's prefix
(rc_ or vxm_, with or without a subsystem's number: rc_s14_abcd_predec), as in a
subsystem's header of forms. A variant that leaves flags out is a copy too: the
flagless forms of vxm_ops.h (`move_w_nf`) are the only ones. Each copy is listed, and
the exit status is 1 when there is one.
"""
import os
import re
import sys

TYPES = r"(?:void|bool|int|int32_t|uint8_t|uint16_t|uint32_t|uint64_t|auto)"
QUALIFIERS = r"(?:(?:static|inline|constexpr|[A-Z][A-Z0-9_]*|\[\[[a-z_]+\]\]|__attribute__\(\([a-z_]+\)\))\s+)*"
DEFINITION = re.compile(r"^\s*" + QUALIFIERS + TYPES + r"\s+([A-Za-z_][A-Za-z0-9_]*)\s*\(")
MACRO = re.compile(r"^\s*#\s*define\s+([A-Za-z_][A-Za-z0-9_]*)\(")


def forms_of(header):
    """The form names of the header: its functions and the families its macros make."""
    text = open(header, encoding="utf-8").read()
    # The header's own internals are no forms.
    text = re.sub(r"namespace vxm_ops_detail \{.*?\n\}", "", text, flags=re.S)
    names = set()
    for line in text.splitlines():
        m = DEFINITION.match(line)
        if m and not m.group(1).startswith(("rc_", "vxm_")):
            names.add(m.group(1))
    # VXM_OPS_LOGIC(and, &): and_b, and_w, and_l and their _m forms; the same for
    # shifts (lsl_b ... lsl_m) and bit operations (bset_l, bset_b_m).
    for family, stem in re.findall(r"^(VXM_OPS_[A-Z]+)\((\w+),", text, re.M):
        if family == "VXM_OPS_LOGIC":
            names.update(stem + s for s in ("_b", "_w", "_l", "_b_m", "_w_m", "_l_m"))
        elif family == "VXM_OPS_SHIFT":
            names.update(stem + s for s in ("_b", "_w", "_l", "_m"))
        elif family == "VXM_OPS_BIT":
            names.update(stem + s for s in ("_l", "_b_m"))
    return names


def copy_pattern(forms):
    mnemonics = {re.sub(r"(_[bwl])?(_m)?$", "", f) for f in forms}
    sized = {re.sub(r"(_m)?$", "", f)[:-2] for f in forms if re.search(r"_[bwl](_m)?$", f)}
    # The bit operations name their operand's mode after the mnemonic (btst_abs).
    unsized = (mnemonics - sized) | {"btst", "bset", "bclr", "bchg"}
    alt = lambda names: "|".join(sorted(map(re.escape, names), key=len, reverse=True))
    return re.compile(
        r"^(?:(?:%s)(?:_\w+)?|(?:%s)_\w+|(?:%s)_\w*[_d][bwl]|(?:%s)_(?:\w+_)?(?:byte|word|long)(?:_\w+)?)$"
        % (alt(forms), alt(unsized), alt(sized), alt(sized)))


def unprefixed(name):
    """The name without a helper's prefix: rc_s14_abcd_predec is abcd_predec."""
    return re.sub(r"^(?:rc|vxm)_(?:s\d+_)?", "", name)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    header, folders = argv[1], argv[2:]
    forms = forms_of(header)
    if not forms:
        print("no forms found in " + header, file=sys.stderr)
        return 2
    pattern = copy_pattern(forms)
    copies = []
    paths = []
    for folder in folders:
        if os.path.isfile(folder):
            paths.append(folder)
        for root, _dirs, files in os.walk(folder):
            paths += [os.path.join(root, n) for n in sorted(files) if n.endswith((".cpp", ".h"))]
    for path in paths:
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            m = DEFINITION.match(line) or MACRO.match(line)
            if m and pattern.match(unprefixed(m.group(1))):
                copies.append("%s:%d: %s defines its own copy of a form of vxm_ops.h"
                              % (path, number, m.group(1)))
    for c in sorted(copies):
        print(c)
    return 1 if copies else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
