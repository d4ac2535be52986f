#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reads and writes for arranging and checking files on disk.

// The file's bytes; empty when it can not be read.
std::string ReadFileBytes(const std::filesystem::path& path);

// Replaces the file with `bytes`, creating its folder first.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);
