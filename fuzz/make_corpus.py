#!/usr/bin/env python3
"""Writes the seed corpora of fuzz/corpus/ and the dictionaries of fuzz/dict/.

The seeds are the shipped samples, the hand-made report fixtures and small
hand-made inputs, each in the layout its target's source describes.  Run it
again after changing a layout or adding a target's seeds; it rewrites its
own files and leaves the others (the inputs of fixed findings) alone.  The
files are committed, so the build and CI never run it.
"""

import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
DICT = ROOT / "fuzz" / "dict"

# The five multi-mode deliverables in the order of the targets' tables.
MULTIMODE = ["vestas-wb", "trekr", "vestas", "trekr800", "vestasx"]

# Key bytes of the whole-program targets (fuzz_support.h, key_of_byte):
# ASCII as typed, extended keys as 80h + scan code, 00h for Alt held.
KEYS = {
    "Esc": b"\x1b", "Enter": b"\r", "Tab": b"\t", "BS": b"\b", "Alt": b"\x00",
    "F1": b"\xbb", "F2": b"\xbc", "F5": b"\xbf", "Home": b"\xc7", "Up": b"\xc8",
    "PgUp": b"\xc9", "Left": b"\xcb", "Right": b"\xcd", "End": b"\xcf", "Down": b"\xd0",
    "PgDn": b"\xd1", "Ins": b"\xd2", "Del": b"\xd3", "ShiftF1": b"\xd4",
}


def keys(script):
    """Key names as in the tests' scripts; other words are typed as they stand."""
    out = b""
    for word in script.split():
        out += KEYS.get(word, word.encode())
    return out


def run_input(program, op, personality, key_script):
    """The whole-program layout: program, operation, file length, file, keys."""
    how = {"1": 0, "2": 1, "3": 2, "4": 3}[op]
    length = 0xFFFF if personality is None else len(personality)
    head = bytes([program, how]) + length.to_bytes(2, "little")
    return head + (personality or b"") + keys(key_script)


def write(target, name, data):
    (CORPUS / target).mkdir(parents=True, exist_ok=True)
    (CORPUS / target / name).write_bytes(data)


def multimode_files():
    for i, model in enumerate(MULTIMODE):
        sample = (ROOT / "samples" / f"edit990-{model}.bin").read_bytes()
        fixture = (ROOT / "tests" / "fixtures" / f"report-{model}.bin").read_bytes()
        yield i, model, sample, fixture


def repeat(script, n):
    return " ".join([script] * n)


ALL_PAGES = "F1 " + repeat("PgUp F1", 8)
TAIL = repeat("Esc F1", 12) + " Q"
TOUR = (ALL_PAGES + " S Down Down Down Down Up Esc F1 O Down Down Down Up Esc F1 "
        "T Down Down Down Up Esc Down Up Tab Y Esc " + repeat("Up", 33) + " Tab PgDn Esc "
        "T Down Up Tab Y Esc " + repeat("Down", 12) + " " + repeat("PgUp", 33) +
        " PgDn Esc H F1 X Esc")
FREQ = {"trekr800": "8510000 8060000", "vestas": "4501250 4551250"}


def seeds_multimode_run():
    for i, model, sample, fixture in multimode_files():
        freq = FREQ.get(model, "1465200 1465200")
        runs = {
            "tour": ("1", sample, TOUR),
            "commit-fixture": ("1", fixture, "F1 E Esc F1 F1 Esc " + TAIL),
            "commit-every-page": ("1", fixture, repeat("F1 E Esc F1 F1 PgUp", 8) + " Esc"),
            "new-channel": ("2", None, f"Esc E {freq} Tab Tab N Y Esc Esc"),
            "new-channel-32": ("2", None, f"Down Down Tab Esc E {freq} 1000 023D 1 N Esc X Esc"),
            "print-fixture": ("3", fixture, "F1 F1"),
            "print-missing": ("3", None, ""),
            "other-op": ("4", None, "E 1234567 Esc F1 Esc"),
            "quit-in-grid": ("1", sample, "E 1 Q"),
            "quit-at-menu": ("1", fixture, "U D Q"),
            "short-file": ("1", sample[:700], ALL_PAGES + " Esc"),
            "alt-and-help": ("1", fixture, "Alt E F5 Esc Tab F5 Esc Tab Tab Tab Tab F5 Esc Esc Esc"),
        }
        for name, (op, personality, script) in runs.items():
            write("multimode_run", f"{model}-{name}", run_input(i, op, personality, script))


# The seven single-personality deliverables in the order of their table.
SINGLE = ["halcyon-s", "trekr", "vestas-wb", "halcyon-sx", "vestas", "vestasx", "trekr800"]


def seeds_single_run():
    for i, model in enumerate(SINGLE):
        sample = (ROOT / "samples" / f"edit-{model}.hex").read_bytes()
        runs = {
            "new-save": ("2", None, "Esc"),
            "new-help": ("2", None, "H F1 ? Esc Esc"),
            "new-edit": ("2", None, "E 1465200 1465200 Tab Tab N Y Esc Esc"),
            "new-cct": ("2", None, "C F2 F2 F2 F1 T F2 F1 B"),
            "new-keys": ("2", None, "Alt F1 PgUp Z x"),
            "open-sample": ("1", sample, "E Esc F1 Esc"),
            "open-short": ("1", sample[:100], "Esc"),
            "print-sample": ("3", sample, "F1 F1"),
            "other-op": ("4", None, "C F2 F1 q"),
        }
        for name, (op, personality, script) in runs.items():
            write("single_run", f"{model}-{name}", run_input(i, op, personality, script))


# The empty channel row of each single-personality program.
SINGLE_EMPTY = {"halcyon-s": "00000F0000000F00", "halcyon-sx": "08FFFF0008FFFF00",
                "trekr800": "0FFFFB000CFFFB00"}


def seeds_hex_image():
    """Byte 0 the program, plus 7 times the answers; the rest the file."""
    n = len(SINGLE)
    for i, model in enumerate(SINGLE):
        sample = (ROOT / "samples" / f"edit-{model}.hex").read_bytes()
        empty = SINGLE_EMPTY.get(model, "00000F0000000F00").encode()
        write("hex_image", f"{model}-sample", bytes([i]) + sample)
        write("hex_image", f"{model}-sample-answers-2", bytes([i + 3 * n]) + sample)
        write("hex_image", f"{model}-sample-lower", bytes([i + n]) + sample.lower())
        write("hex_image", f"{model}-short", bytes([i]) + sample[:100])
        write("hex_image", f"{model}-new", bytes([i]) + empty * 16)
        # The sample with its first channel emptied: a row image then shows
        # nothing, a bank image the others.
        first = 16 * 14 if model not in SINGLE_EMPTY or model == "trekr800" else 16 * 2
        emptied = bytearray(sample)
        emptied[first:first + 16] = empty
        write("hex_image", f"{model}-first-empty", bytes([i + 2 * n]) + bytes(emptied))
    write("hex_image", "halcyon-s-answer-2", bytes([0]) + (ROOT / "samples" / "edit-halcyon-s.hex").read_bytes()[:256] + b"2")
    write("hex_image", "empty", b"")
    write("hex_image", "all-f", bytes([1]) + b"F" * 256)
    write("hex_image", "all-00", bytes([3]) + b"\0" * 257)


def legacy_new_image():
    """A new legacy personality as saved: empty records, the default settings."""
    img = bytearray(b"00000F0000000F00" * 128)
    for m in range(8):
        img[8 * m] = ord("F")
        img[256 * m + 248] = ord("5")
    return bytes(img)


def seeds_legacy_image():
    """The whole input is the file."""
    sample = (ROOT / "samples" / "edit-halcyon-sx128.hex").read_bytes()
    write("legacy_image", "sample", sample)
    write("legacy_image", "sample-lower", sample.lower())
    write("legacy_image", "short-300", sample[:300])
    write("legacy_image", "short-1000", sample[:1000])
    new = legacy_new_image()
    write("legacy_image", "new", new)
    # Mode 2 with four channels worked out by hand: 150.0/150.0 MHz with 67
    # Hz; Tx 170.0 with 67 Hz, Rx 160.0 with 118.8 Hz, STE and CCT on; UHF
    # 450.0125/455.0125 MHz; a receive-only channel after them.
    mode2 = bytearray(new)
    for channel, record in [(1, "0A03891000AE0310"), (2, "0A0482090C900918"),
                            (3, "0983180008911200"), (5, "0A03891000000F00")]:
        at = 256 * 1 + 16 * (channel % 16)
        mode2[at:at + 16] = record.encode()
    write("legacy_image", "mode2-by-hand", bytes(mode2))
    write("legacy_image", "empty", b"")
    write("legacy_image", "all-f", b"F" * 2048)
    write("legacy_image", "all-00", b"0" * 2048)


def seeds_legacy_run():
    sample = (ROOT / "samples" / "edit-halcyon-sx128.hex").read_bytes()
    runs = {
        "new-save": ("2", None, "Esc"),
        "new-edit": ("2", None, "E 1465200 1465200 Tab Tab N Y Esc Esc"),
        "new-options": ("2", None, "C F2 F2 F1 S F2 F1 M 3 Enter F1 U U D Esc"),
        "open-sample": ("1", sample, "F1 " + repeat("U F1", 8) + " E Esc F1 Esc"),
        "open-short": ("1", sample[:300], "Esc"),
        "print-sample": ("3", sample, "F1 F1"),
        "other-op": ("4", None, "H F1 Alt Esc"),
        "quit": ("1", sample, "E 1 Q"),
    }
    for name, (op, personality, script) in runs.items():
        write("legacy_run", name, run_input(0, op, personality, script))


def seeds_mm_image():
    for i, model, sample, fixture in multimode_files():
        write("mm_image", f"{model}-sample", bytes([i, 0]) + sample)
        write("mm_image", f"{model}-fixture", bytes([i, 3]) + fixture)
        # The fixture with 32 channels per mode (RadioFlags bit 0 at 620H).
        as32 = bytearray(fixture)
        as32[0x620] |= 1
        write("mm_image", f"{model}-fixture-32", bytes([i, 1]) + bytes(as32))
    write("mm_image", "empty", b"")
    write("mm_image", "short", bytes([1, 0]) + b"\x0f" * 300)
    write("mm_image", "all-ff", bytes([4, 2]) + b"\xff" * 2048)


def seeds_colours():
    shipped = (ROOT / "samples" / "PRG2.DEF").read_bytes()
    for how, name in [(0, "colour"), (1, "mode2"), (2, "mono"), (4, "missing")]:
        write("colours", f"shipped-{name}", bytes([how]) + shipped)
    for n in (0, 1, 2, 3, 8):
        write("colours", f"short-{n}", bytes([0]) + shipped[:n])
    write("colours", "long-ff", bytes([0]) + b"\xff" * 40)


# Escape sequences that reach the key reader (terminal_keys.cpp): SS3, CSI.
SS3 = "pqrstuvwxynMkmjoABCDHFPQRS"
CSI = ["A", "B", "C", "D", "H", "F", "1~", "7~", "4~", "8~", "2~", "3~", "5~", "6~", "11~",
       "12~", "13~", "14~", "15~", "17~", "18~", "19~", "20~", "21~"]
PAUSE = b"\xff"
KEY_UP = b"\xfe\x02"  # KEY_MIN + 2


def seeds_terminal_keys():
    write("terminal_keys", "text", b"E1465200\tN\r\x7f\x08Q")
    write("terminal_keys", "escape-alone", b"\x1b" + PAUSE + b"\x1b\x1b" + PAUSE)
    write("terminal_keys", "ss3", b"".join(b"\x1bO" + c.encode() for c in SS3))
    write("terminal_keys", "csi", b"".join(b"\x1b[" + s.encode() for s in CSI))
    write("terminal_keys", "csi-unknown", b"\x1b[1;5A\x1b[200~text\x1b[201~\x1b[?25h")
    write("terminal_keys", "broken", b"\x1b[12" + PAUSE + b"\x1b[1\x1bOA\x1bO" + PAUSE + b"\x1b[\x01")
    write("terminal_keys", "alt-letters", b"\x1bx\x1bQ\x1b1")
    write("terminal_keys", "curses-keys", KEY_UP + b"\xfe\x07\xfe\x0a\x1b" + KEY_UP + b"\xfe\xd9")
    write("terminal_keys", "wide", b"\xfd\x00\xe9\xfd\x25\x00\xfd\x00\x00a")


def dict_line(name, data):
    return f'{name}="' + "".join(f"\\x{b:02x}" for b in data) + '"\n'


def write_dicts():
    DICT.mkdir(parents=True, exist_ok=True)
    text = "# Escape sequences a terminal sends, a pause, and a curses key.\n"
    for c in SS3:
        text += dict_line(f"ss3_{ord(c):02x}", b"\x1bO" + c.encode())
    for s in CSI:
        text += dict_line("csi_" + s.replace("~", "t"), b"\x1b[" + s.encode())
    text += dict_line("csi", b"\x1b[") + dict_line("pause", PAUSE) + dict_line("key_up", KEY_UP)
    (DICT / "terminal_keys.dict").write_text(text)

    text = "# Keys of the whole-program targets, commands, hex digits and grid values.\n"
    for name, data in KEYS.items():
        text += dict_line(name, data)
    for word in ["E", "U", "D", "H", "O", "S", "T", "X", "Q", "Y", "N", "R", "023D", "1000",
                 "1465200", "4501250", "8510000", "0330000"]:
        text += dict_line("w_" + word, word.encode())
    text += hex_digits()
    (DICT / "keys.dict").write_text(text)

    text = "# Hex digits, as the hex personality images hold them.\n" + hex_digits()
    (DICT / "hex.dict").write_text(text)

    # Empty-record patterns of the multi-mode models, packed as both pages of
    # a block hold them, and the empty and no-transmit marks.
    text = "# Multi-mode image: empty records packed two pages a byte, marks, flags.\n"
    for name, pattern in [("common", "00000F0000000F00"), ("trekr", "0FFFFB0008FFFB00"),
                          ("trekr800", "0FFFFB000CFFFB00")]:
        text += dict_line("empty_" + name, bytes(int(n, 16) * 0x11 for n in pattern))
    text += dict_line("mark_000f", b"\x00\x00\x00\xff") + dict_line("mark_fffb", b"\xff\xff\xff\xbb")
    text += dict_line("flags_32", b"\x1f") + dict_line("flags_new", b"\x1e")
    (DICT / "image.dict").write_text(text)


def hex_digits():
    return "".join(f'hex_{c}="{c}"\n' for c in "0123456789ABCDEFabcdef")


def main():
    seeds_mm_image()
    seeds_colours()
    seeds_terminal_keys()
    seeds_multimode_run()
    seeds_single_run()
    seeds_legacy_run()
    seeds_hex_image()
    seeds_legacy_image()
    write_dicts()


if __name__ == "__main__":
    main()
