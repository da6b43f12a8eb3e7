#include "platform/classlib/base/streams.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "platform/classlib/base/exceptions.h"

namespace {

std::filesystem::path TempFile(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("pw_streams_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(TMemoryStream, ReadReturnsShortCountAtTheEndWithoutRaising) {
  const std::array<std::uint8_t, 5> bytes = {1, 2, 3, 4, 5};
  TMemoryStream s(bytes);
  std::array<std::uint8_t, 8> out{};
  EXPECT_EQ(s.Read(out.data(), 3), 3);
  EXPECT_EQ(s.Read(out.data(), 8), 2);
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(out[1], 5);
  EXPECT_EQ(s.Read(out.data(), 8), 0);
  EXPECT_EQ(s.Position(), 5);
}

TEST(TMemoryStream, ReadBufferRaisesReadErrorOnShortRead) {
  const std::array<std::uint8_t, 3> bytes = {1, 2, 3};
  TMemoryStream s(bytes);
  std::array<std::uint8_t, 4> out{};
  EXPECT_THROW(s.ReadBuffer(out.data(), 4), EReadError);
  s.SetPosition(0);
  EXPECT_NO_THROW(s.ReadBuffer(out.data(), 3));
  EXPECT_NO_THROW(s.ReadBuffer(out.data(), 0));  // nothing asked, nothing missing
}

TEST(TMemoryStream, WritePastTheEndGrowsAndSeekPastEndReadsNothing) {
  TMemoryStream s;
  s.WriteBuffer("abc", 3);
  s.Seek(1, soFromBeginning);
  s.WriteBuffer("XYZ", 3);
  EXPECT_EQ(std::string(s.Bytes().begin(), s.Bytes().end()), "aXYZ");
  EXPECT_EQ(s.Size(), 4);
  s.Seek(10, soFromBeginning);
  char c;
  EXPECT_EQ(s.Read(&c, 1), 0);
}

TEST(TFileStream, CreateTruncatesAnExistingFile) {
  auto path = TempFile("truncate.bin");
  WriteFile(path, "old contents that are long");
  {
    TFileStream s(path.string(), fmCreate);
    s.WriteBuffer("new", 3);
  }
  EXPECT_EQ(std::filesystem::file_size(path), 3u);
  TFileStream r(path.string(), fmOpenRead);
  char out[8] = {};
  EXPECT_EQ(r.Read(out, 8), 3);  // short count at the end, no exception
  EXPECT_EQ(std::string(out), "new");
  EXPECT_THROW(r.ReadBuffer(out, 1), EReadError);
}

TEST(TFileStream, OpenAndCreateFailuresRaiseTheirOwnErrors) {
  auto missing = TempFile("does_not_exist.bin");
  std::filesystem::remove(missing);
  EXPECT_THROW(TFileStream(missing.string(), fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream((missing / "sub" / "x.bin").string(), fmCreate), EFCreateError);
  try {
    TFileStream s(missing.string(), fmOpenRead);
  } catch (const EFOpenError& e) {
    EXPECT_NE(e.Message().find(missing.string()), std::string::npos) << e.Message();
  }
}

TEST(TFileStream, WriteToReadOnlyStreamFailsAsWriteError) {
  auto path = TempFile("readonly.bin");
  WriteFile(path, "abc");
  TFileStream s(path.string(), fmOpenRead);
  EXPECT_THROW(s.WriteBuffer("x", 1), EWriteError);
}

namespace {

// The read system calls this process has made so far, as the kernel counts them.
long ReadCalls() {
  std::ifstream io("/proc/self/io");
  for (std::string key; io >> key;) {
    long value = 0;
    io >> value;
    if (key == "syscr:") return value;
  }
  return -1;
}

}  // namespace

// The file is read at the open; reads, seeks and positions afterwards are served from memory,
// with the class library's rules: short counts at the end, a seek before the start stays at 0.
TEST(TFileStream, ReadsTheFileOnceAndServesSeeksFromMemory) {
  auto path = TempFile("once.bin");
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>(i * 7));
  WriteFile(path, bytes);
  TFileStream s(path.string(), fmOpenRead);
  const long first = ReadCalls();
  const long before = ReadCalls();
  const long ofReadCalls = before - first;  // the calls that reading the count itself makes
  ASSERT_GE(first, 0);
  std::uint8_t out[16] = {};
  for (int i = 0; i < 2000; ++i) {
    s.SetPosition((i * 37) % 4096);
    ASSERT_EQ(s.Position(), (i * 37) % 4096);
    s.ReadBuffer(out, 1);
    ASSERT_EQ(out[0], static_cast<std::uint8_t>(bytes[static_cast<std::size_t>((i * 37) % 4096)]));
  }
  EXPECT_EQ(s.Size(), 4096);
  EXPECT_EQ(ReadCalls() - before, ofReadCalls) << "no read system call after the open";

  EXPECT_EQ(s.Seek(-10, soFromEnd), 4086);
  EXPECT_EQ(s.Read(out, 16), 10);
  EXPECT_EQ(s.Seek(-5000, soFromCurrent), 0);
  EXPECT_EQ(s.Seek(5000, soFromBeginning), 5000);
  EXPECT_EQ(s.Read(out, 1), 0);
  EXPECT_THROW(s.ReadBuffer(out, 1), EReadError);
}

TEST(TFileStream, RefusesWhatIsNoRegularFileOrTooLarge) {
  auto path = TempFile("sized.bin");
  WriteFile(path, "0123456789");
  EXPECT_NO_THROW(TFileStream(path.string(), fmOpenRead, 10));
  const std::pair<std::string, std::int64_t> cases[] = {{path.string(), 9},
                                                        {path.parent_path().string(), kMaxProgramFileBytes},
                                                        {"/dev/zero", kMaxProgramFileBytes}};
  for (const auto& [file, limit] : cases) {
    try {
      TFileStream s(file, fmOpenRead, limit);
      ADD_FAILURE() << file << " opened";
    } catch (const EFOpenError& e) {
      EXPECT_EQ(e.Message().rfind("Cannot open file " + file + ": it ", 0), 0u) << e.Message();
    }
  }
}
