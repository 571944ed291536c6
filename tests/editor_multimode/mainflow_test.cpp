// Whole runs of the multi-mode editors: arguments and exit statuses, the
// new personality of each model, open-and-save, the command menu and paging.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor_multimode/deliverables.h"
#include "editor_multimode/main.h"
#include "tests/harness/multimode.h"
#include "tests/harness/run.h"

namespace {

using harness::body;
using harness::bytes;
using harness::hex;
using harness::RunOptions;
using multimode::Deliverable;

constexpr const char* kResting = "  Page Up, Page Down for Modes or Escape ";
constexpr const char* kFirstLetter = "  Use the FIRST letter to Select Command ";

TEST(Usage, WrongArgumentCountPrintsTheBannerAndEndsWith2) {
  const std::vector<std::vector<std::string>> arg_lists = {{}, {"a.bin"}, {"a.bin", "1", "x"}};
  for (const Deliverable* d : harness::kMultimode) {
    for (const auto& args : arg_lists) {
      // Without PRG2.DEF a run that got as far as the colours would say so.
      RunOptions o;
      o.prg2def = false;
      auto r = harness::run(body(*d), args, "", o);
      EXPECT_EQ(r.status, 2) << d->name;
      EXPECT_EQ(r.err, "") << d->name;
      EXPECT_EQ(r.out, std::string("Orvane Radio Communications : V.E. Zavozi Ruzidorave\n") +
                           d->usage_title + "\nCopyright Orvane Radio Communications\n" +
                           "For service contact your Orvane Radio Communications dealer\n")
          << d->name;
      EXPECT_FALSE(r.exists("TEMP.PRG"));
    }
  }
}

TEST(Usage, TitleLines) {
  EXPECT_STREQ(multimode::kVestasWb.usage_title,
               "950/990 Control / Vesta S Wideband Personality Code Editor Revision 5.2");
  EXPECT_STREQ(multimode::kTrekr.usage_title,
               "950 / 990 Control / Trekr Personality Code Editor Revision 5.2");
  EXPECT_STREQ(multimode::kVestas.usage_title,
               "950 / 990 Control / Vesta S Personality Code Editor Revision 5.2");
  EXPECT_STREQ(multimode::kTrekr800.usage_title, multimode::kTrekr.usage_title);
  EXPECT_STREQ(multimode::kVestasX.usage_title,
               "950 / 990 Control / Vesta SX Personality Code Editor Revision 5.1");
}

TEST(StartUp, NoColourFileEndsWith2AndWritesNothing) {
  RunOptions o;
  o.prg2def = false;
  auto r = harness::run(body(multimode::kTrekr), {"new.bin", "2"}, "Esc Esc", o);
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(r.exists("TEMP.PRG"));
  EXPECT_EQ(r.err, "PRG2.DEF could not be opened: No such file or directory");
}

TEST(StartUp, UnreadablePersonalityEndsWith2) {
  for (const char* op : {"1", "12"}) {
    auto r = harness::run(body(multimode::kVestas), {"missing.bin", op}, "Esc");
    EXPECT_EQ(r.status, 2) << op;
    EXPECT_FALSE(r.exists("TEMP.PRG"));
    EXPECT_EQ(r.err, "missing.bin could not be opened: No such file or directory") << op;
  }
}

TEST(StartUp, OtherOperationsStartOnAnAllZeroImage) {
  // The file exists but is not read.
  RunOptions o;
  o.files["p.bin"] = std::string(2048, '\x55');
  for (const char* op : {"9", "", "x1", "4"}) {
    auto r = harness::run(body(multimode::kTrekr), {"p.bin", op}, "Esc", o);
    EXPECT_EQ(r.status, 0) << op;
    EXPECT_EQ(r.file("TEMP.PRG"), std::string(2048, '\0')) << op;
    EXPECT_EQ(r.text(6, 8, 8), "   .    ") << op;
  }
  // A missing file is not looked at either.
  auto r = harness::run(body(multimode::kTrekr), {"missing.bin", "9"}, "Esc");
  EXPECT_EQ(r.status, 0);
}

TEST(StartUp, ScreenBeforeTheMenu) {
  auto r = harness::run(body(multimode::kVestasWb), {"p.bin", "7"}, "Q");
  EXPECT_EQ(r.line(0).substr(0, 41), "  Edit  Scan  Tones  Options  Help       ");
  EXPECT_EQ(r.text(4, 28, 17), " Current Mode #1 ");
  EXPECT_EQ(r.text(5, 8, 64), "Tx Freq.      Rx Freq.     Tx Tone      Rx Tone      cct     ste");
  EXPECT_EQ(r.text(6, 3, 2), "1 ");
  EXPECT_EQ(r.text(21, 3, 2), "16");
  // The main window: double-horizontal frame of edit990-vestas-wb.
  EXPECT_EQ(r.pc->char_at(4, 1), 213);
  EXPECT_EQ(r.pc->char_at(22, 77), 190);
  EXPECT_EQ(r.pc->attr_at(10, 45), 0x17);  // main window colour of PRG2.DEF
  EXPECT_EQ(r.pc->attr_at(10, 8), 0x1F);   // grid field colour
}

// A new personality saved at once: the model's pattern in every record and
// the register defaults.  Before the menu, Radio Defaults opens (its Escape
// goes back to the menu, whose Escape leaves).
TEST(NewPersonality, ExactBytesPerModel) {
  struct Case {
    const Deliverable* d;
    const char* block;  // 16 file bytes repeated through 000H-3FFH
  };
  const Case cases[] = {
      {&multimode::kVestasWb, "00 00 00 00 00 FF 00 00 00 00 00 00 00 FF 00 00"},
      {&multimode::kTrekr, "00 FF FF FF FF BB 00 00 00 88 FF FF FF BB 00 00"},
      {&multimode::kVestas, "00 00 00 00 00 FF 00 00 00 00 00 00 00 FF 00 00"},
      {&multimode::kTrekr800, "00 FF FF FF FF BB 00 00 00 88 FF FF FF BB 00 00"},
      {&multimode::kVestasX, "00 00 00 00 00 FF 00 00 00 00 00 00 00 FF 00 00"},
  };
  for (const Case& c : cases) {
    std::string expected;
    for (int i = 0; i < 64; ++i) expected += bytes(c.block);
    expected += std::string(0x200, '\0');                // ToneData
    expected += std::string(8, '\0');                    // ChannelCounts
    expected += std::string(8, '\x08');                  // ScanSelection
    expected += std::string(16, '\0');                   // Priority1Channel, ModeControl1
    expected += bytes("1E 00 8A 01 0C 00 00 00 00 02");  // 620H-629H
    expected += std::string(6 + 8, '\0');                // Reserved62A, HomeChannel
    expected += std::string(8, '\x02');                  // ModeControl2
    expected += std::string(0x1C0, '\0');                // 640H-7FFH
    ASSERT_EQ(expected.size(), 2048u);

    auto r = harness::run(body(*c.d), {"new.bin", "2"}, "Esc Esc");
    EXPECT_EQ(r.status, 0) << c.d->name;
    EXPECT_EQ(hex(r.file("TEMP.PRG")), hex(expected)) << c.d->name;
    EXPECT_FALSE(r.exists("new.bin"));
    // Nothing is decoded into the grid; page 0 is shown.
    EXPECT_EQ(r.text(6, 8, 8), "   .    ") << c.d->name;
    EXPECT_EQ(r.text(4, 28, 17), " Current Mode #1 ") << c.d->name;
  }
}

// A file that uses every area; page 0 holds only empty records in the
// model's pattern (its decode shows nothing), the other pages any nibbles.
std::string full_file(const Deliverable& d, std::uint8_t radio_flags, const std::string& counts,
                      std::uint8_t number_modes) {
  std::string f(2048, '\0');
  for (int i = 0; i < 2048; ++i) f[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  for (int k = 0; k < 256; ++k) {
    int low = d.new_record[k % 16];
    f[k] = static_cast<char>((f[k] & 0xF0) | low);
  }
  f.replace(0x600, 8, counts);
  f[0x620] = static_cast<char>(radio_flags);
  f[0x621] = static_cast<char>(number_modes);
  return f;
}

// Every record empty in the model's pattern, everything else 0 but RadioFlags.
std::string empty_file(const Deliverable& d, std::uint8_t radio_flags) {
  std::string f(2048, '\0');
  for (int k = 0; k < 1024; ++k) {
    int n = d.new_record[k % 16];
    f[k] = static_cast<char>(n << 4 | n);
  }
  f[0x620] = static_cast<char>(radio_flags);
  return f;
}

TEST(OpenAndSave, SixteenChannelFileIsByteIdenticalButForNumberModes) {
  for (const Deliverable* d : harness::kMultimode) {
    // Only the first character of the operation counts.
    for (const char* op : {"1", "12", "1xyz789"}) {
      RunOptions o;
      o.files["p.bin"] = full_file(*d, 0x1E, bytes("05 00 10 00 03 00 00 00"), 0x77);
      auto r = harness::run(body(*d), {"p.bin", op}, "Esc", o);
      EXPECT_EQ(r.status, 0) << d->name << " " << op;
      std::string expected = o.files["p.bin"];
      expected[0x621] = 5;  // the highest page with channels is page 4
      EXPECT_EQ(hex(r.file("TEMP.PRG")), hex(expected)) << d->name << " " << op;
      EXPECT_EQ(r.file("p.bin"), o.files["p.bin"]) << "the personality file is never written";
    }
  }
}

TEST(OpenAndSave, NoChannelsKeepsNumberModesButVestaSXClearsIt) {
  for (const Deliverable* d : harness::kMultimode) {
    RunOptions o;
    o.files["p.bin"] = full_file(*d, 0x1E, std::string(8, '\0'), 0x44);
    auto r = harness::run(body(*d), {"p.bin", "1"}, "Esc", o);
    EXPECT_EQ(r.status, 0) << d->name;
    std::string expected = o.files["p.bin"];
    if (d == &multimode::kVestasX) expected[0x621] = 0;
    EXPECT_EQ(hex(r.file("TEMP.PRG")), hex(expected)) << d->name;
  }
}

TEST(OpenAndSave, ThirtyTwoChannelFileKeepsItsCounts) {
  for (const Deliverable* d : harness::kMultimode) {
    RunOptions o;
    o.files["p.bin"] = full_file(*d, 0x1F, bytes("14 05 00 20 AA BB CC DD"), 0x02);
    auto r = harness::run(body(*d), {"p.bin", "1"}, "Esc", o);
    EXPECT_EQ(r.status, 0) << d->name;
    std::string expected = o.files["p.bin"];
    // Mode 3's 32 channels fill pages 6 and 7.
    expected[0x621] = 8;
    EXPECT_EQ(hex(r.file("TEMP.PRG")), hex(expected)) << d->name;
  }
}

TEST(OpenAndSave, ShortAndLongFiles) {
  RunOptions o;
  o.files["short.bin"] = bytes("5A 12 34");
  o.files["long.bin"] = full_file(multimode::kTrekr, 0x1E, bytes("00 00 01 00 00 00 00 00"), 3) +
                        std::string(100, '\x77');
  auto r = harness::run(body(multimode::kTrekr), {"short.bin", "1"}, "Esc", o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.file("TEMP.PRG"), bytes("5A 12 34") + std::string(2045, '\0'));

  r = harness::run(body(multimode::kTrekr), {"long.bin", "1"}, "Esc", o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(hex(r.file("TEMP.PRG")), hex(o.files["long.bin"].substr(0, 2048)));
}

TEST(OpenAndSave, LongPathOpens) {
  std::string name = std::string(120, 'p') + ".bin";
  RunOptions o;
  o.files[name] = full_file(multimode::kVestas, 0x1E, std::string(8, '\0'), 0);
  auto r = harness::run(body(multimode::kVestas), {name, "1"}, "Esc", o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.file("TEMP.PRG"), o.files[name]);
}

// A directory stands where TEMP.PRG would go: it cannot be replaced.
void with_directory_at_temp_prg(platform::Machine& pc, const std::vector<std::string>& args) {
  std::filesystem::create_directory("TEMP.PRG");
  multimode::editor_main(pc, multimode::kTrekr, args);
}

TEST(FailedSave, QGivesUpWith2AndWritesNothing) {
  RunOptions o;
  o.files["p.bin"] = empty_file(multimode::kTrekr, 0x1E);
  std::string shown;
  o.on_key_read = [&shown](const platform::ScriptedMachine& pc, int keys_read) {
    if (keys_read == 1) shown = pc.screen_line(24);
  };
  // Other keys leave the choice open.
  auto r = harness::run(with_directory_at_temp_prg, {"p.bin", "1"}, "Esc x F1 Q", o);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(shown,
            "  TEMP.PRG could not be written: Is a directory - Esc to retry, Q to quit"
            "       ");
  EXPECT_EQ(r.pc->bells, 1);
  EXPECT_EQ(r.err, "TEMP.PRG could not be written: Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(r.dir / "TEMP.PRG"));
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(r.dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 2) << "only PRG2.DEF and p.bin";
}

TEST(FailedSave, EscapeOrEnterTriesAgainWithTheEditsKept) {
  for (const char* retry : {"Esc", "Enter"}) {
    RunOptions o;
    // The way is cleared while the program waits after the first failure
    // (keys 0-17: Esc E, two frequencies, Esc Esc).
    std::string shown;
    o.on_key_read = [&shown](const platform::ScriptedMachine& pc, int keys_read) {
      if (keys_read != 18) return;
      shown = pc.text_at(24, 0, 33);
      std::filesystem::remove("TEMP.PRG");
    };
    // A channel typed into a new personality; leaving Radio Defaults and the
    // grid, then the menu, whose save fails.
    const std::string keys = std::string("Esc E 1465200 1465200 Esc Esc ") + retry;
    auto r = harness::run(
        [](platform::Machine& pc, const std::vector<std::string>& args) {
          std::filesystem::create_directory("TEMP.PRG");
          multimode::editor_main(pc, multimode::kTrekr, args);
        },
        {"new.bin", "2"}, keys, o);
    EXPECT_EQ(r.status, 0) << retry;
    EXPECT_EQ(shown, "  TEMP.PRG could not be written: ") << retry;
    const std::string f = r.file("TEMP.PRG");
    ASSERT_EQ(f.size(), 2048u) << retry;
    EXPECT_EQ(hex(f.substr(0x600, 1)), "01") << "the typed channel was saved";
  }
}

// NumberModes and ChannelCounts after real commits.
TEST(Leave, NumberModesIsTheHighestCommittedPage) {
  // One channel on page 0 and one on page 5 of a new personality.
  const char* keys =
      "Esc E 1465200 1465200 Tab Tab N Y Esc "
      "PgUp PgUp PgUp PgUp PgUp E 1466200 1466200 Tab Tab N Y Esc Esc";
  auto r = harness::run(body(multimode::kTrekr), {"new.bin", "2"}, keys);
  EXPECT_EQ(r.status, 0);
  std::string f = r.file("TEMP.PRG");
  ASSERT_EQ(f.size(), 2048u);
  EXPECT_EQ(hex(f.substr(0x600, 8)), "01 00 00 00 00 01 00 00");
  EXPECT_EQ(hex(f.substr(0x621, 1)), "06");
}

TEST(Leave, CommittingEmptyPagesKeepsNumberModesButVestaSXClearsIt) {
  for (const Deliverable* d : harness::kMultimode) {
    RunOptions o;
    std::string f = empty_file(*d, 0x1E);
    f.replace(0x600, 8, bytes("03 00 00 02 00 00 00 00"));
    f[0x621] = 0x44;
    o.files["p.bin"] = f;
    auto r = harness::run(body(*d), {"p.bin", "1"}, "E Esc PgUp PgUp PgUp E Esc Esc", o);
    EXPECT_EQ(r.status, 0) << d->name;
    std::string out = r.file("TEMP.PRG");
    ASSERT_EQ(out.size(), 2048u);
    EXPECT_EQ(hex(out.substr(0x600, 8)), "00 00 00 00 00 00 00 00") << d->name;
    EXPECT_EQ(hex(out.substr(0x621, 1)), d == &multimode::kVestasX ? "00" : "44") << d->name;
  }
}

TEST(Leave, ThirtyTwoChannelModeCountsAfterACommit) {
  RunOptions o;
  std::string f = empty_file(multimode::kTrekr, 0x1F);
  f.replace(0x600, 8, bytes("14 05 00 20 AA BB CC DD"));
  o.files["p.bin"] = f;
  // The file's counts say 20 channels in mode 0, but its records hold none:
  // the per-page counts come from the records, so once page 0 is committed
  // empty mode 0 is 0 + 0.  The other modes and 604H-607H stay as read, and
  // with no page holding channels NumberModes keeps its 0.
  auto r = harness::run(body(multimode::kTrekr), {"p.bin", "1"}, "E Esc Esc", o);
  EXPECT_EQ(r.status, 0);
  std::string out = r.file("TEMP.PRG");
  ASSERT_EQ(out.size(), 2048u);
  EXPECT_EQ(hex(out.substr(0x600, 8)), "00 05 00 20 AA BB CC DD");
  EXPECT_EQ(hex(out.substr(0x621, 1)), "00");
}

TEST(Leave, APageThatFailsItsCommitCanOnlyBeQuit) {
  // 999.9990 MHz lies in no band: each Escape commits, fails and edits on.
  auto r = harness::run(body(multimode::kTrekr), {"p.bin", "9"},
                        "E 9999990 9999990 Esc Esc F1 Esc Q Esc Esc");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.pc->keys_left(), 2u);
  EXPECT_FALSE(r.exists("TEMP.PRG"));
}

// Menu keys: what each leaves on the prompt line, and the exit status.
TEST(Menu, KeysAndStatuses) {
  struct Case {
    const char* keys;
    int status;
    const char* prompt;
    bool saved;
  };
  const Case cases[] = {
      {"Q", 1, kFirstLetter, false},
      {"q Esc", 0, kFirstLetter, true},
      {"x Esc", 0, kFirstLetter, true},
      {"Alt Esc", 0, kFirstLetter, true},
      {"Z Esc", 0, kFirstLetter, true},
      {"I Esc", 0, kFirstLetter, true},  // a typed I is no Page Up
      {"F3 Esc", 0, kResting, true},     // function keys do nothing
      {"Up Home End Esc", 0, kResting, true},
      {"q F3 Esc", 0, kFirstLetter, true},
      {"Esc", 0, kResting, true},
      {"E Esc Esc", 0, kResting, true},
      {"Enter Esc Q", 1, kFirstLetter, false},
  };
  for (const Deliverable* d : harness::kMultimode) {
    for (const Case& c : cases) {
      auto r = harness::run(body(*d), {"p.bin", "9"}, c.keys);
      EXPECT_EQ(r.status, c.status) << d->name << ": " << c.keys;
      EXPECT_EQ(r.line(24).substr(0, 41), c.prompt) << d->name << ": " << c.keys;
      EXPECT_EQ(r.exists("TEMP.PRG"), c.saved) << d->name << ": " << c.keys;
      EXPECT_EQ(r.pc->cursor_row(), 25) << d->name << ": " << c.keys;
    }
  }
}

TEST(Menu, EditShowsTheEditingPromptAndStartsAtTheFirstField) {
  auto r = harness::run(body(multimode::kTrekr), {"p.bin", "9"}, "e Q");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.line(24).substr(0, 41), "  Press Escape when editing is complete  ");
  EXPECT_EQ(r.pc->cursor_row(), 6);
  EXPECT_EQ(r.pc->cursor_col(), 8);
  EXPECT_FALSE(r.exists("TEMP.PRG"));
}

TEST(Menu, HexDumpBeeps) {
  for (const Deliverable* d : harness::kMultimode) {
    auto r = harness::run(body(*d), {"p.bin", "9"}, "X Q");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.pc->bells, d == &multimode::kVestasX ? 3 : 1) << d->name;
    r = harness::run(body(*d), {"p.bin", "9"}, "x Q");
    EXPECT_EQ(r.pc->bells, 0) << d->name;
  }
}

TEST(Menu, PagingWrapsBothWays) {
  struct Case {
    const char* keys;
    const char* mode_line;
  };
  const Case cases[] = {
      {"PgUp", " Current Mode #2 "},
      {"PgDn", " Current Mode #8 "},
      {"U", " Current Mode #2 "},
      {"u u u", " Current Mode #4 "},
      {"D", " Current Mode #8 "},
      {"d d", " Current Mode #7 "},
      {"PgUp PgUp PgUp PgUp PgUp PgUp PgUp PgUp", " Current Mode #1 "},
      {"PgDn PgUp", " Current Mode #1 "},
      {"PgDn E Esc", " Current Mode #8 "},
  };
  for (const Case& c : cases) {
    RunOptions o;
    o.files["p.bin"] = empty_file(multimode::kVestas, 0x1E);
    auto r = harness::run(body(multimode::kVestas), {"p.bin", "1"}, std::string(c.keys) + " Q", o);
    EXPECT_EQ(r.status, 1) << c.keys;
    EXPECT_EQ(r.text(4, 28, 17), c.mode_line) << c.keys;
  }
}

TEST(Menu, ThirtyTwoChannelPages) {
  RunOptions o;
  o.files["p.bin"] = empty_file(multimode::kVestasWb, 0x01);
  struct Case {
    const char* keys;
    const char* mode_line;
    const char* first;
  };
  const Case cases[] = {
      {"", " Current Mode #1 ", "1 "},          {"PgUp", " Current Mode #1 ", "17"},
      {"PgUp PgUp", " Current Mode #2 ", "1 "}, {"PgUp PgUp PgUp", " Current Mode #2 ", "17"},
      {"PgDn", " Current Mode #4 ", "17"},
  };
  for (const Case& c : cases) {
    auto r =
        harness::run(body(multimode::kVestasWb), {"p.bin", "1"}, std::string(c.keys) + " Q", o);
    EXPECT_EQ(r.status, 1) << c.keys;
    EXPECT_EQ(r.text(4, 28, 17), c.mode_line) << c.keys;
    EXPECT_EQ(r.text(6, 3, 2), c.first) << c.keys;
  }
}

TEST(Grid, TypedCharactersStayOnTheScreenAfterEditing) {
  auto r = harness::run(body(multimode::kTrekr800), {"p.bin", "9"}, "E 1 Right 3 Tab 4 Enter y Q");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.text(6, 8, 3), "1 3");
  EXPECT_EQ(r.text(6, 22, 1), "4");
  EXPECT_EQ(r.text(7, 8, 1), "y");
  EXPECT_EQ(r.pc->cursor_row(), 7);
  EXPECT_EQ(r.pc->cursor_col(), 9);
  EXPECT_FALSE(r.exists("TEMP.PRG"));
}

TEST(Grid, PageChangeBlanksTheFields) {
  RunOptions o;
  o.files["p.bin"] = empty_file(multimode::kVestas, 0x1E);
  // "y" in the STE field of channel 1 stays after the edit ...
  auto r =
      harness::run(body(multimode::kVestas), {"p.bin", "1"}, "E Tab Tab Tab Tab Tab y Esc Q", o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.text(6, 70, 1), "y");
  // ... and is gone when the next page is shown.
  r = harness::run(body(multimode::kVestas), {"p.bin", "1"}, "E Tab Tab Tab Tab Tab y Esc PgUp Q",
                   o);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.text(6, 70, 1), " ");
  EXPECT_EQ(r.text(6, 8, 8), "   .    ");
}

}  // namespace
