#include "platform.h"

#include <windows.h>

#include <system_error>

namespace orlund::unpackager {

namespace fs = std::filesystem;

namespace {

// Windows opens a device for these names in any folder, whatever the extension.
bool isDeviceName(std::wstring_view name) {
  std::wstring stem(name.substr(0, name.find(L'.')));
  stem.erase(stem.find_last_not_of(L' ') + 1);
  for (wchar_t& character : stem) {
    if (character >= L'a' && character <= L'z') character -= L'a' - L'A';
  }
  if (stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT"))) {
    constexpr std::wstring_view digits = L"123456789\u00B9\u00B2\u00B3";  // Superscripts count.
    return digits.find(stem.back()) != digits.npos;
  }
  return stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL" ||
         stem == L"CONIN$" || stem == L"CONOUT$";
}

[[noreturn]] void throwLastError(const char* what) {
  const auto error = static_cast<int>(GetLastError());
  throw std::system_error(error, std::system_category(), what);
}

}  // namespace

// std::filesystem cannot be left to convert: MinGW's assumes UTF-8, whatever the code page.
fs::path pathFromText(std::string_view text) {
  if (text.empty()) return {};
  const auto convert = [&](wchar_t* wide, std::size_t capacity) {
    const int length =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(),
                            static_cast<int>(text.size()), wide, static_cast<int>(capacity));
    if (length == 0) throwLastError("cannot convert a name to a path");
    return static_cast<std::size_t>(length);
  };
  std::wstring wide(convert(nullptr, 0), L'\0');
  convert(wide.data(), wide.size());
  return wide;
}

std::string textFromPath(const fs::path& path) {
  const auto convert = [&](char* text, std::size_t capacity) {
    const int length = WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, text,
                                           static_cast<int>(capacity), nullptr, nullptr);
    if (length == 0) throwLastError("cannot convert a path to text");
    return static_cast<std::size_t>(length);
  };
  std::string text(convert(nullptr, 0), '\0');
  convert(text.data(), text.size());
  text.pop_back();  // The terminator.
  return text;
}

// A colon names a stream inside a file, and Windows drops a final dot or blank.
bool isSpecialName(const fs::path& name) {
  const std::wstring& text = name.native();
  return text.find(L':') != text.npos || text.ends_with(L'.') || text.ends_with(L' ') ||
         isDeviceName(text);
}

// The library's own exception would spell the folder in UTF-8.
void createFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directory(folder, error);
  if (error) {
    throw std::system_error(error, "cannot create directory \"" + textFromPath(folder) + '"');
  }
}

std::optional<std::string> fileIdentity(const fs::path& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool found = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  if (!found) return std::nullopt;
  return std::to_string(information.dwVolumeSerialNumber) + ':' +
         std::to_string(information.nFileIndexHigh) + ':' +
         std::to_string(information.nFileIndexLow);
}

void surviveFailedWrites() {}  // Windows has no such signals.

}  // namespace orlund::unpackager
