#!/usr/bin/env python3
"""Writes the seed corpora under fuzz/corpus/ from the tests' fixtures and
the inputs the tests use. Run from anywhere; the seeds are committed, so this
only needs to run again when the seeds change."""
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"


def gbk(text):
    return text.encode("cp936")


def table_seeds():
    fixture = (ROOT / "tests" / "fixtures" / "small_table.txt").read_bytes()
    shipped = (ROOT / "data" / "NameIndex1.txt").read_bytes().split(b"\r\n")
    return {
        "small_table": fixture,
        "shipped_head": b"\r\n".join(shipped[:48]) + b"\r\n",
        "value_spellings": b"a\t00012\rb\t-3\rc\t 7 \rd\t+7\re\t32767\rf\t-32768\r",
        "lf_only": gbk("丁\t3\n王\t5\n"),
        "lf_cr_and_blank": gbk("丁\t3\n\r\r\n王\t5\t6\r\n\t7\r\n王丁\t8\r\n李\t12"),
        "byte_order_mark": b"\xEF\xBB\xBF" + fixture,
        "invalid_cp936": b"\xFF\t1\r\n\x81\r\n" + gbk("丁\t3\r\n") + b"\x81\x7F\t2\r\n\xB6",
        "not_a_number": gbk("丁\t3\r\n王\tabc\r\n"),
        "out_of_range": gbk("丁\t32768\r\n"),
        # One record short of the limit, so that one more CR passes it.
        "record_limit": gbk("丁\t3") + b"\r" * 32767,
        # Four-byte GB18030 records (𫖯, 𠀀, 㐀), 䶮 in its FE9F form, a
        # compatibility ideograph beside its canonical, and a lead byte
        # before a digit that starts no four-byte sequence.
        "four_byte": (ROOT / "tests" / "fixtures" / "four_byte_table.txt").read_bytes(),
        "forms": "豈\t7\r\n\uf901\t8\r\n\ue863\t9\r\n".encode("gb18030")
        + b"\x81\x30\t1\r\n",
    }


def sort_request(flags, text, repeat=0, start=0, span=0):
    units = text.encode("utf-16-le", "surrogatepass")
    return struct.pack("<BHBB", flags, repeat, start, span) + units


def sort_request_seeds():
    worked = "王丁丁\r\n王 李（组长）\r\n丁鑫(副)\r\n王李\r\n李\r\n"
    return {
        "worked_surname_newline": sort_request(0x00, worked),
        "worked_whole_comma": sort_request(0x0D, worked),
        "outer_spaces_tab": sort_request(0x64, "  王 丁\r\n  李  \r\n "),
        "letters_after_list": sort_request(0x28, "Tom Lee"),
        "remark_in_letters": sort_request(0x41, "张三(boss)"),
        "separators": sort_request(0x08, "张三\t李四,王五\u3000赵六，钱七、孙八;周九1吴十"),
        "no_names": sort_request(0x20, "12,34\r\n\r\n"),
        "lone_surrogates": sort_request(0x05, "\ud800王\udfff丁\udc00）负末顶零"),
        "rare_names": sort_request(0x01, "刘䶮\r\n赵孟𫖯\r\n李𠀀明\r\n刘\ue863\r\n"
                                   "王\u00a0伟\r\n买买提\u2022吐尔逊\r\n𫖯𫖯\r\n𫖯丁丁\ud86d"),
        "many_names": sort_request(0xA1, "王,", repeat=32767, start=0, span=1),
        "long_name": sort_request(0xA2, "王", repeat=39999),
        "late_full_width_bracket": sort_request(0xA0, "王丁(李（", repeat=39995, start=3, span=0),
    }


def sort_command(args, data):
    head = bytes([len(args)]) + b"".join(a.encode("utf-8", "surrogateescape") + b"\0" for a in args)
    return head + data


def sort_command_seeds():
    return {
        "plain": sort_command([], "王\n丁\n".encode()),
        "whole_comma": sort_command(["--kind", "whole", "--sep", "comma"], "王李\n王丁丁".encode()),
        "raw": sort_command(["--raw"], "王\r\n丁".encode()),
        "tab_byte_order_mark": sort_command(["--sep=tab", "--"], b"\xEF\xBB\xBF  " + "王\n丁".encode()),
        "invalid_utf8": sort_command([], "王".encode() + b"\xC3"),
        "encoded_surrogate": sort_command([], b"\xED\xA0\x80"),
        "bad_separator": sort_command(["--sep", "\udcff"], b"x"),
        "help": sort_command(["--help", "--data", "t.txt"], b""),
        "four_byte": sort_command(["--sep=空格"], "王\U0001F600丁 (甲)\n".encode()),
        "gbk_auto": sort_command(["--sep", "、"], gbk("王伟\r\n丁一\r\n李")),
        "gbk_forced_bad_byte": sort_command(["--encoding", "gbk"], gbk("王伟\r\n") + b"\x81 "),
        "utf16le_mark": sort_command(["--output-encoding", "gb18030"],
                                     "\ufeff王伟\r\n丁一".encode("utf-16-le")),
        "utf16be_forced": sort_command(["--encoding=utf-16be", "--crlf"],
                                       "王伟\n丁一".encode("utf-16-be")),
        "final_separator": sort_command(["--sep", " | ", "--no-final-separator"],
                                        "王伟\n丁一\n".encode()),
        "columns": sort_command(["--columns", "3", "--output-encoding", "utf-16le"],
                                "李\n王小明\n欧阳娜娜\n丁鑫\n王伟\n丁一\n".encode()),
        "rows_tab": sort_command(["--field", "1", "--header"],
                                 "姓名\t部门\n王伟\t甲\r\n\n丁一\t乙".encode()),
        "rows_text": sort_command(["--field=2", "--delimiter", "、"],
                                  "甲、王伟、x\n乙、丁一\n".encode()),
        "rows_csv": sort_command(["--field", "2", "--delimiter", "comma", "--crlf"],
                                 '"a,b",王\r\n"c\n""d""",丁\n e ,"李"'.encode()),
        "rows_csv_bad_quote": sort_command(["--field", "1", "--delimiter=comma"],
                                           '王,a\n"丁"x,b\n'.encode()),
        "rows_short": sort_command(["--field", "3"], "王\ta\tb\n丁\n".encode()),
    }


def main():
    for target, seeds in (("table_loader", table_seeds()),
                          ("sort_request", sort_request_seeds()),
                          ("sort_command", sort_command_seeds())):
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
