#!/usr/bin/env python3
"""Fails when a routine file does by hand what only the runtime's forms and macros may do.

Usage: dialect_check.py [--report] FOLDER_OR_FILE...

Every .cpp and .h below each FOLDER (or each FILE) is read without its comments and
string literals, and each line is refused that
  - writes a flag or calls a flag helper: nz_b/nz_w/nz_l(, rc_set_b/w/l(, vxm_flags_*(,
    vxm_flag_*( (vxm_flag_btst),
    or an assignment (=, +=, |=, ...) to flag_x, flag_n, flag_z, flag_v or flag_c;
  - makes a check point by hand: vxm_checkpoint(;
  - charges a branch's cost by hand: an RC_CYC( whose cost names VXM_T_BCC_TAKEN,
    VXM_T_BCCS_NOT_TAKEN, VXM_T_BCCW_NOT_TAKEN, VXM_T_BRA or a VXM_T_DBCC_ time;
  - writes the machine's bookkeeping: an assignment, ++ or -- of a member cycles,
    boundary_count or loop_pc (x.cycles, p->loop_pc);
  - lists an instruction's address in a comment in other than six hex digits
    ("// 4E070 DBRA D7,loop" is written "// 04E070 DBRA D7,loop"), so that every listing
    address reads, and is searched for, as the routine tables write it.
The runtime's own forms and macros (the flagless forms, RC_DBRA, RC_BCC_FWD,
RC_BRA_IN_PLACE, vxm_one_step_charge, ...) are the way to do these things. Nothing is
exempt; a comment exempts nothing.

Each hit is listed as file:line: what it is, and the exit status is 1 when there is
one. With --report the hits are counted by kind for each FOLDER instead, and the exit
status is 0: a survey of the folders not yet clean.
"""
import os
import re
import sys

FLAG_HELPER = re.compile(r"\b(nz_[bwl]|rc_set_[bwl]|vxm_flags?_\w+)\s*\(")
FLAG_WRITE = re.compile(r"\b(flag_[xnzvc])\s*(?:[-+*/%&|^]|<<|>>)?=(?!=)")
CHECK_POINT = re.compile(r"\bvxm_checkpoint\s*\(")
BRANCH_COST = re.compile(r"\bVXM_T_(?:BCC_TAKEN|BCCS_NOT_TAKEN|BCCW_NOT_TAKEN|BRA|DBCC_\w+)\b")
RC_CYC = re.compile(r"\bRC_CYC\s*\(")
FIELD = r"(?:\.|->)\s*(cycles|boundary_count|loop_pc)\b"
FIELD_WRITE = re.compile(FIELD + r"\s*(?:(?:[-+*/%&|^]|<<|>>)?=(?!=)|\+\+|--)")
FIELD_PRE = re.compile(r"(?:\+\+|--)\s*[A-Za-z_][\w\[\]]*(?:\s*(?:\.|->)\s*\w+)*?" + FIELD)
MNEMONIC = (r"(?:MOVEA|MOVEQ|MOVEM|MOVE|LEA|PEA|CLR|TST|CMPI|CMPA|CMPM|CMP|ADDA|ADDI|ADDQ|ADDX|ADD|"
            r"SUBA|SUBI|SUBQ|SUBX|SUB|ANDI|AND|ORI|OR|EORI|EOR|NOT|NEGX|NEG|EXT|SWAP|EXG|LSL|LSR|"
            r"ASL|ASR|ROXL|ROXR|ROL|ROR|MULU|MULS|DIVU|DIVS|BTST|BSET|BCLR|BCHG|ABCD|SBCD|NBCD|"
            r"BRA|BSR|BEQ|BNE|BCC|BCS|BPL|BMI|BGE|BLT|BGT|BLE|BHI|BLS|BVC|BVS|DBRA|DBF|DB[A-Z]{2}|"
            r"JMP|JSR|RTS|RTE|RTR|TRAP|NOP|STOP|LINK|UNLK|S[A-Z]{2}|TAS|CHK)(?:\.[BWLS])?\b")
NARROW_LISTING = re.compile(r"(?<![0-9A-Za-z_$#.+\-])([0-9A-F]{4,5}):?\s+(?=" + MNEMONIC + ")")

KINDS = ("flag write", "flag helper", "check point", "branch cost", "bookkeeping write",
         "listing width")


def comment_of(line):
    """The line's // comment, or an empty text."""
    i = line.find("//")
    return line[i:] if i >= 0 else ""


def strip_text(text):
    """The text with comments and string and character literals blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def balanced_end(line, open_at):
    """The index just after the parenthesis that closes the one at open_at (or the end)."""
    depth = 0
    for k in range(open_at, len(line)):
        if line[k] == "(":
            depth += 1
        elif line[k] == ")":
            depth -= 1
            if depth == 0:
                return k + 1
    return len(line)



def hits_of_line(line):
    found = []
    for m in FLAG_WRITE.finditer(line):
        found.append(("flag write", m.group(1)))
    for m in FLAG_HELPER.finditer(line):
        found.append(("flag helper", m.group(1) + "("))
    if CHECK_POINT.search(line):
        found.append(("check point", "vxm_checkpoint("))
    for m in RC_CYC.finditer(line):
        cost = line[m.end() - 1:balanced_end(line, m.end() - 1)]
        for b in BRANCH_COST.finditer(cost):
            found.append(("branch cost", "RC_CYC of " + b.group(0)))
    written = set()
    for m in FIELD_WRITE.finditer(line):
        written.add(m.start(1))
        found.append(("bookkeeping write", m.group(1)))
    for m in FIELD_PRE.finditer(line):
        if m.start(1) not in written:
            found.append(("bookkeeping write", m.group(1)))
    return found


def files_of(target):
    if os.path.isfile(target):
        return [target]
    paths = []
    for root, dirs, files in os.walk(target):
        dirs.sort()
        paths += [os.path.join(root, f) for f in sorted(files) if f.endswith((".cpp", ".h"))]
    return paths


def main(argv):
    report = "--report" in argv[1:]
    targets = [a for a in argv[1:] if a != "--report"]
    if not targets:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    listed = []
    counts = {}
    for target in targets:
        if not os.path.exists(target):
            print("no such folder or file: " + target, file=sys.stderr)
            return 2
        per_kind = counts.setdefault(target, {k: 0 for k in KINDS})
        for path in files_of(target):
            with open(path, encoding="utf-8") as fh:
                raw = fh.read()
            text = strip_text(raw)
            for number, line in enumerate(text.split("\n"), 1):
                for kind, what in hits_of_line(line):
                    per_kind[kind] += 1
                    listed.append("%s:%d: %s: %s" % (path, number, kind, what))
            for number, line in enumerate(raw.split("\n"), 1):
                for m in NARROW_LISTING.finditer(comment_of(line)):
                    per_kind["listing width"] += 1
                    listed.append("%s:%d: listing width: %s" % (path, number, m.group(1)))
    if report:
        for target in targets:
            c = counts[target]
            total = sum(c.values())
            detail = ", ".join("%s %d" % (k, c[k]) for k in KINDS if c[k])
            print("%s: %d%s" % (target, total, " (" + detail + ")" if detail else ""))
        return 0
    for line in listed:
        print(line)
    if listed:
        print("%d place(s) do by hand what the runtime's forms and macros do" % len(listed))
    return 1 if listed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
