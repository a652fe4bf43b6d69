// What the tool does on every system.

#include <gmock/gmock.h>

#include "scratch_folder.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string awkwardBytes = "a\nb\r\n\x1A\0\xFF"s;

const TestPackage sample = {.metadata = R"({"version":"2","Author":"a : b"})",
                            .objects = {
                                {"alpha",
                                 5,
                                 "{\"z\":\"two\nlines\",\"k\":\"\xE9\"}",
                                 awkwardBytes,
                                 {"one", "", awkwardBytes}},
                                {.name = "beta model", .target = 11},
                            }};

const std::string summary = native(
    "General metadata:\n"
    "  Author : a : b\n"
    "  version : 2\n"
    "\n"
    "Objects count: 2\n"
    "\n");
const std::string alpha = native(
    "Object alpha\n"
    "  Target: ONNX\n"
    "  Model size: 8\n"
    "  Extra buffer 1 size: 3\n"
    "  Extra buffer 2 size: 0\n"
    "  Extra buffer 3 size: 8\n"
    "  Metadata:\n"
    "    k : \xE9\n"
    "    z : two\nlines\n"
    "\n");
const std::string beta = native(
    "Object beta model\n"
    "  Target: Unsupported\n"
    "  Model size: 0\n"
    "  Metadata: N/A\n"
    "\n");
const std::string wholeReport = summary + alpha + beta;

const Tree sampleTree = {
    {"metadata.txt", native("Author : a : b\nversion : 2\n")},
    {"ONNX/alpha", awkwardBytes},
    {"ONNX/binary1.bin", "one"},
    {"ONNX/binary2.bin", ""},
    {"ONNX/binary3.bin", awkwardBytes},
    {"ONNX/metadata.txt", native("k : \xE9\nz : two\nlines\n")},
    {"Unsupported/beta model", ""},
    {"Unsupported/metadata.txt", ""},
};

class Tool : public InScratchFolder {
 protected:
  void SetUp() override {
    InScratchFolder::SetUp();
    writePackage("net.omodel", sample);
  }

  const fs::path folder = "net.omodel.extracted";
};

TEST_F(Tool, ReportsWhatTheIndexSelectsAndWritesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {"", wholeReport},          {"-o -7", wholeReport}, {"-o 0", alpha},
      {"--object-index 1", beta}, {"-o 2", ""},
  };
  for (const auto& [index, report] : cases) {
    EXPECT_EQ(runTool("--omodel-path net.omodel " + index), (Outcome{0, report})) << index;
  }
  EXPECT_EQ(readTree(".").size(), 1U);
}

TEST_F(Tool, ReportsAnEmptyPackage) {
  writePackage("net.omodel", {});
  EXPECT_EQ(runTool("-a net.omodel -e"),
            (Outcome{0, native("General metadata:\n\nObjects count: 0\n\n")}));
  EXPECT_EQ(readTree(folder), (Tree{{"metadata.txt", ""}}));
}

TEST_F(Tool, ExtractsIntoTheWorkingDirectory) {
  writePackage("models/other.omodel", sample);
  EXPECT_EQ(runTool("-a models/other.omodel --extract"), (Outcome{0, wholeReport}));
  EXPECT_EQ(readTree("other.omodel.extracted"), sampleTree);
}

TEST_F(Tool, ExtractsOnlyWhatTheIndexSelects) {
  EXPECT_EQ(runTool("-a net.omodel -e -o 5"), Outcome{});
  EXPECT_EQ(readTree(folder), Tree{});
  EXPECT_EQ(runTool("-a net.omodel -e -o 1"), (Outcome{0, beta}));
  EXPECT_EQ(readTree(folder),
            (Tree{{"Unsupported/beta model", ""}, {"Unsupported/metadata.txt", ""}}));
}

TEST_F(Tool, SilentlyReplacesTheFilesOfAnEarlierRunAndKeepsOthers) {
  for (const auto& [path, content] : sampleTree) {
    writeFile(folder / path, content + " and more");
  }
  writeFile(folder / "ONNX/notes", "mine");
  EXPECT_EQ(runTool("-a net.omodel -e"), (Outcome{0, wholeReport}));
  Tree expected = sampleTree;
  expected["ONNX/notes"] = "mine";
  EXPECT_EQ(readTree(folder), expected);
}

TEST_F(Tool, ExtractsTheExample) {
  fs::copy_file(EXAMPLE_PATH, "example.omodel");
  const Outcome outcome = runTool("-a example.omodel -e");
  EXPECT_EQ(outcome.status, 0) << outcome;
  EXPECT_EQ(readTree("example.omodel.extracted").at("TVM/binary2.bin"), "weights\n");
}

TEST_F(Tool, PrintsHelpAndDoesNothingElse) {
  const Outcome outcome = runTool("--help");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_THAT(outcome.out, AllOf(StartsWith("Quillon OModel Unpackager application"),
                                 HasSubstr("-a,--omodel-path TEXT REQUIRED"),
                                 HasSubstr("-o,--object-index INT ")));
  for (const char* description :
       {"Print this help", "Path to an omodel file", "Print specific object",
        "Extract the content from the omodel and save into a folder. False by default"}) {
    EXPECT_THAT(outcome.out, HasSubstr(description + native("\n")));
  }
  EXPECT_EQ(runTool("-a net.omodel -e --help"), outcome);
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(Tool, PassesOnTheStatusOfARejectedCommandLine) {
  const std::pair<std::string, int> cases[] = {
      {"", 106},
      {"-h", 106},
      {"-a net.omodel -h", 109},
      {"-a net.omodel stray", 109},
      {"-a net.omodel -o x", 104},
      {"-a net.omodel -o 4294967296", 104},
      {"-a", 114},
  };
  for (const auto& [arguments, status] : cases) {
    SCOPED_TRACE(arguments);
    const Outcome outcome = runTool(arguments);
    EXPECT_EQ(outcome.status, status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, EndsWith(native("\nRun with --help for more information.\n")));
  }
}

TEST_F(Tool, FailsWithoutAFolderIfThePackageDoesNotOpen) {
  writeFile("net.omodel", "This is no package.");
  EXPECT_EQ(runTool("-a net.omodel -e"),
            (Outcome{1, "", "### Invalid omodel file \"net.omodel\" detected!"}));
  EXPECT_EQ(runTool("-a gone -e"), (Outcome{1, "", "### Failed to open omodel file \"gone\""}));
  EXPECT_EQ(readTree(".").size(), 1U);
}

TEST_F(Tool, StopsAtAFolderThatItCannotCreate) {
  const std::pair<std::string, std::string> cases[] = {
      {"net.omodel.extracted", ""},
      {"net.omodel.extracted/ONNX", summary + native("Object alpha\n  Target: ONNX\n")},
  };
  for (const auto& [obstacle, reportSoFar] : cases) {
    SCOPED_TRACE(obstacle);
    fs::remove_all(folder);
    writeFile(obstacle, "in the way");
    const Outcome outcome = runTool("-a net.omodel -e");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, reportSoFar);
    EXPECT_THAT(outcome.err, AllOf(HasSubstr("create directory"), HasSubstr(native(obstacle)),
                                   Not(HasSubstr("\n"))));
    EXPECT_EQ(runTool("-a net.omodel"), (Outcome{0, wholeReport}));
  }
}

TEST_F(Tool, NamesAFileThatItCannotOpenAndWritesTheRest) {
  for (const std::string path : {"metadata.txt", "ONNX/alpha", "ONNX/binary2.bin"}) {
    SCOPED_TRACE(path);
    fs::remove_all(folder);
    fs::create_directories(folder / path);
    EXPECT_EQ(
        runTool("-a net.omodel -e"),
        (Outcome{1, wholeReport,
                 native("### Failed to write file \"net.omodel.extracted/" + path + "\"\n")}));
    Tree expected = sampleTree;
    expected.erase(path);
    expected[path + '/'] = "";
    EXPECT_EQ(readTree(folder), expected);
  }
}

TEST_F(Tool, ExtractsEverythingThoughTheReportCannotBeWritten) {
  // Wine shows the host's files as drive Z.
  const std::string fullDevice = fs::exists("Z:/dev") ? "Z:/dev/full" : "/dev/full";
  if (!std::ifstream(fullDevice)) GTEST_SKIP() << "no device that refuses writes";
  EXPECT_EQ(runTool("-a net.omodel -e", fullDevice),
            (Outcome{1, "", native("### Failed to write to standard output\n")}));
  EXPECT_EQ(readTree(folder), sampleTree);
}

TEST_F(Tool, SkipsAModelWhoseNameIsNotAPlainFileName) {
  const Field names[] = {std::nullopt,
                         "",
                         ".",
                         "..",
                         "..\0x"s,
                         "../up",
                         "../../out",
                         "..\\..\\out",
                         "a/b",
                         "a/",
                         "C:",
                         "z:x",
                         fs::absolute("absolute").generic_string()};
  for (const Field& name : names) {
    SCOPED_TRACE(name.value_or("no name"));
    writePackage("../net.omodel",
                 {.objects = {{}, {.name = name, .model = "model", .extraBuffers = {"extra"}}}});
    fs::remove("net.omodel");
    fs::remove_all(folder);
    const Outcome outcome = runTool("-a ../net.omodel -e -o 1");
    EXPECT_EQ(
        outcome,
        (Outcome{1, runTool("-a ../net.omodel -o 1").out,
                 native("### Skipped model of object 1: its name is not a plain file name\n")}));
    EXPECT_EQ(readTree("."),
              (Tree{{folder / "TVM/binary1.bin", "extra"}, {folder / "TVM/metadata.txt", ""}}));
  }
}

TEST_F(Tool, NamesEachBufferThatALaterFileReplaces) {
  const struct {
    const char* what;
    std::vector<TestObject> objects;
    std::vector<std::string> lost;
    Tree files;
  } cases[] = {
      {"only the metadata is shared",
       {{"a", 0, R"({"k":"1"})", "A"}, {"b", 0, R"({"k":"2"})", "B"}},
       {},
       {{"a", "A"}, {"b", "B"}, {"metadata.txt", native("k : 2\n")}}},
      {"one name under two targets",
       {{"a", 0, {}, "A", {"A1"}}, {"a", 5, {}, "B", {"B1"}}},
       {},
       {{"a", "A"}, {"binary1.bin", "A1"}, {"metadata.txt", ""}}},
      {"one name three times",
       {{"a", 0, {}, "first"}, {"a", 0, {}, "second"}, {"a", 0, {}, "last"}},
       {"a", "a"},
       {{"a", "last"}, {"metadata.txt", ""}}},
      {"extra buffers of two objects",
       {{"a", 0, {}, "A", {"A1", "A2"}}, {"b", 0, {}, "B", {"B1"}}},
       {"binary1.bin"},
       {{"a", "A"},
        {"b", "B"},
        {"binary1.bin", "B1"},
        {"binary2.bin", "A2"},
        {"metadata.txt", ""}}},
      {"a model named like an extra buffer",
       {{"binary1.bin", 0, {}, "A", {"A1"}}},
       {"binary1.bin"},
       {{"binary1.bin", "A1"}, {"metadata.txt", ""}}},
      {"a model named like the metadata, between two other objects",
       {{"a", 0, {}, "A"}, {"metadata.txt", 0, {}, "B"}, {"c", 0, {}, "C"}},
       {"metadata.txt"},
       {{"a", "A"}, {"c", "C"}, {"metadata.txt", ""}}},
  };
  for (const auto& [what, objects, lost, files] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(folder);
    writePackage("net.omodel", {.objects = objects});
    Outcome expected{lost.empty() ? 0 : 1, runTool("-a net.omodel").out};
    for (const std::string& name : lost) {
      expected.err +=
          native("### Overwrote extracted file \"net.omodel.extracted/TVM/" + name + "\"\n");
    }
    EXPECT_EQ(runTool("-a net.omodel -e"), expected);
    EXPECT_EQ(readTree(folder / "TVM"), files);
  }
}

}  // namespace
