// What the tool does on Linux only.

#include <unistd.h>

#include "scratch_folder.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;

using ToolOnLinux = InScratchFolder;

TEST_F(ToolOnLinux, WritesNamesThatOnlyWindowsRefuses) {
  TestPackage package;
  Tree expected = {{"metadata.txt", ""}};
  // Each model holds its own name, so content that landed in the wrong file would show. "NUL" and
  // "nul" must end up as two files.
  for (const char* name : {"input:0", "1:x", "NUL", "nul", "dot.", "blank ", "...", "\xFF\n"}) {
    package.objects.push_back({.name = name, .model = name});
    expected[name] = name;
  }
  writePackage("p", package);
  EXPECT_EQ(runTool("-a p -e", "/dev/null"), Outcome{});
  EXPECT_EQ(readTree("p.extracted/TVM"), expected);
}

TEST_F(ToolOnLinux, NamesEachFileOnAFullDeviceOnce) {
  // The large buffer fails as it is written, the small one only as its file is closed.
  writePackage(
      "p",
      {.objects = {
           {"large", 0, R"({"a":"1","b":"2"})", std::string(100'000, 'x'), {"small", "fits"}}}});
  fs::create_directories("p.extracted/TVM");
  // The expected report comes from a run without -e: failed writes must not change it.
  Outcome expected{1, runTool("-a p").out};
  for (const std::string name : {"large", "binary1.bin", "metadata.txt"}) {
    // /dev/full can be opened, but every write to it fails for lack of space.
    fs::create_symlink("/dev/full", "p.extracted/TVM/" + name);
    expected.err += "### Failed to write file \"p.extracted/TVM/" + name + "\"\n";
  }
  EXPECT_EQ(runTool("-a p -e"), expected);
  EXPECT_EQ(readTree("p.extracted/TVM"), (Tree{{"binary2.bin", "fits"}}));
}

// Both objects have the same name and target, so the second replaces the first one's file. The
// limit of 64 blocks is 32 or 64 KiB, depending on the shell: 4 bytes fit, 100,000 do not. The
// loss of the first model must be reported even though the second never arrives whole.
TEST_F(ToolOnLinux, NamesABufferLostToAWriteThatThenFails) {
  writePackage("p", {.objects = {{.name = "a", .model = "fits"},
                                 {.name = "a", .model = std::string(100'000, 'x')}}});
  EXPECT_EQ(runCommand("ulimit -f 64; " + tool + " -a p -e", "/dev/null"),
            (Outcome{1, "",
                     "### Overwrote extracted file \"p.extracted/TVM/a\"\n"
                     "### Failed to write file \"p.extracted/TVM/a\"\n"}));
}

TEST_F(ToolOnLinux, PrintsAFailureRightAfterTheLineThatItBelongsTo) {
  writePackage("p", {.objects = {{.name = "..", .model = "A", .extraBuffers = {"A1"}}}});
  // A folder in the file's place makes writing this buffer fail.
  fs::create_directories("p.extracted/TVM/binary1.bin");
  // Sending both streams to one place makes their relative order visible, which separate captures
  // would lose.
  EXPECT_EQ(runCommand('(' + tool + " -a p -e -o 0 2>&1)"),
            (Outcome{1,
                     "Object ..\n  Target: TVM\n  Model size: 1\n"
                     "### Skipped model of object 0: its name is not a plain file name\n"
                     "  Extra buffer 1 size: 2\n"
                     "### Failed to write file \"p.extracted/TVM/binary1.bin\"\n"
                     "  Metadata: N/A\n\n"}));
}

TEST_F(ToolOnLinux, FinishesExtractingWhenNobodyReadsTheReport) {
  writePackage("p", {.objects = {{.name = "a", .model = "A"}}});
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // With no reader left, writing to the pipe fails. By default such a write also raises SIGPIPE,
  // which ends the process, so the message and the extracted files show that the tool outlives it.
  close(ends[0]);
  EXPECT_EQ(runTool("-a p -e", "&" + std::to_string(ends[1])),
            (Outcome{1, "", "### Failed to write to standard output\n"}));
  close(ends[1]);
  EXPECT_EQ(readTree("p.extracted/TVM"), (Tree{{"a", "A"}, {"metadata.txt", ""}}));
}

#ifndef SANITIZED  // AddressSanitizer cannot start under a memory limit.
TEST_F(ToolOnLinux, FailsIfThePackageDoesNotFitInMemory) {
  writePackage("p", {});
  // The file grows to 1 GiB, while the limit below is 500,000 KiB, about half of that. The reader
  // allocates the file's whole length before it reads, so that allocation must fail.
  fs::resize_file("p", 1 << 30);
  EXPECT_EQ(runCommand("ulimit -v 500000; " + tool + " -a p"),
            (Outcome{1, "", std::bad_alloc().what()}));
}
#endif

}  // namespace
