// What the tool does on Windows only.

#include <gmock/gmock.h>
#include <windows.h>

#include "scratch_folder.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

using ToolOnWindows = InScratchFolder;

// Runs a copy of the tool whose manifest gives it a code page other than the system's.
Outcome runInCodePage(const std::string& codePage, const std::string& arguments,
                      const std::string& output = "") {
  fs::copy_file(TOOL_PATH, "../copy.exe", fs::copy_options::skip_existing);
  writeFile("../copy.exe.manifest",
            R"(<assembly manifestVersion="1.0" xmlns="urn:schemas-microsoft-com:asm.v1">
                 <assemblyIdentity type="win32" name="copy" version="1.0.0.0"/>
                 <application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>
                   <activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">)" +
                codePage + "</activeCodePage></windowsSettings></application></assembly>");
  return runCommand(R"(..\copy.exe )" + arguments, output);
}

TEST_F(ToolOnWindows, TakesSlashOptionsAndEveryFormOfPath) {
  writePackage("models/p", {.metadata = R"({"k":"v"})"});
  const std::string drive = fs::current_path().root_name().string();
  for (const std::string& path : {std::string(R"(models\p)"), drive + R"(models\p)",
                                  '"' + fs::absolute(R"(models\p)").string() + '"'}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(runTool("/a " + path + " /e"),
              (Outcome{0, "General metadata:\r\n  k : v\r\n\r\nObjects count: 0\r\n\r\n"}));
    EXPECT_EQ(readTree("p.extracted"), (Tree{{"metadata.txt", "k : v\r\n"}}));
    fs::remove_all("p.extracted");
  }
  fs::rename("models/p", "p");
  EXPECT_EQ(runTool("/a " + drive + "p /e /o 0"), Outcome{});
  EXPECT_TRUE(fs::is_directory("p.extracted"));
}

TEST_F(ToolOnWindows, SkipsDevicesStreamsAndNamesThatWouldBeTrimmed) {
  TestPackage package;
  Outcome expected{1};
  for (const char* name :
       {"NUL", "nul.onnx", "Nul .tar.gz", "con", "PRN", "aux.", "COM1", "lpt9.bin", "COM\xB9",
        "CONIN$", "conout$", "ab:c", "dot.", "blank ", "..."}) {
    expected.err += "### Skipped model of object " + std::to_string(package.objects.size()) +
                    ": its name is not a plain file name\r\n";
    package.objects.push_back({.name = name, .model = name});
  }
  Tree files = {{"metadata.txt", ""}};
  for (const char* name : {"console", "null.onnx", "COM10", "COM", "a.nul", ".hidden", " lead"}) {
    package.objects.push_back({.name = name, .model = name});
    files[name] = name;
  }
  writePackage("p", package);
  EXPECT_EQ(runInCodePage("en-US", "-a p -e", "NUL"), expected);
  EXPECT_EQ(readTree("p.extracted/TVM"), files);
}

TEST_F(ToolOnWindows, NamesAFileReplacedUnderAnotherLetterCase) {
  writePackage(
      "p", {.objects = {{"net", 0, {}, "1"}, {"NET", 0, {}, "2"}, {"Metadata.TXT", 0, {}, "3"}}});
  EXPECT_EQ(runTool("-a p -e", "NUL"),
            (Outcome{1, "",
                     native("### Overwrote extracted file \"p.extracted/TVM/NET\"\n"
                            "### Overwrote extracted file \"p.extracted/TVM/metadata.txt\"\n")}));
  EXPECT_EQ(readTree("p.extracted/TVM"), (Tree{{"net", "2"}, {"metadata.txt", ""}}));
}

TEST_F(ToolOnWindows, SpellsPathsNamesAndMessagesInTheCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "the bytes below are those of code page 1252";
  writePackage(L"\u20AC",
               {.objects = {{"\xE9", 0, {}, "lower"}, {"\xC9", 0, {}, "upper"}, {"a", 5}}});
  writeFile(L"\u20AC.extracted/ONNX", "in the way");
  const Outcome outcome = runTool("-a \x80 -e");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.out, HasSubstr("Object \xE9\r\n"));
  EXPECT_THAT(outcome.err,
              AllOf(HasSubstr("### Overwrote extracted file \"\x80.extracted\\TVM\\\xC9\"\r\n"),
                    HasSubstr("\x80.extracted\\ONNX")));
  EXPECT_EQ(readTree(L"\u20AC.extracted/TVM"), (Tree{{L"\u00E9", "upper"}, {"metadata.txt", ""}}));
}

TEST_F(ToolOnWindows, DoesNotTakeHalfACharacterForABackslash) {
  writePackage("p", {.objects = {{.name = "\x95\x5C", .model = "model"}}});
  EXPECT_EQ(runInCodePage("ja-JP", "-a p -e", "NUL"), Outcome{});
  EXPECT_EQ(readTree("p.extracted/TVM"), (Tree{{L"\u8868", "model"}, {"metadata.txt", ""}}));
}

TEST_F(ToolOnWindows, StopsAtANameThatIsInvalidInTheCodePage) {
  writePackage("p",
               {.objects = {{.name = "\xC3\xA9"}, {.name = "\xFF", .target = 5}, {.name = "c"}}});
  const Outcome outcome = runInCodePage("UTF-8", "-a p -e");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.out, EndsWith("Object \xFF\r\n  Target: ONNX\r\n  Model size: 0\r\n"));
  EXPECT_THAT(outcome.err, AllOf(HasSubstr("cannot convert"), Not(HasSubstr("\n"))));
  EXPECT_EQ(
      readTree("p.extracted"),
      (Tree{{"metadata.txt", ""}, {L"TVM/\u00E9", ""}, {"TVM/metadata.txt", ""}, {"ONNX/", ""}}));
}

}  // namespace
