#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// Files a hostile or unlucky user could leave where the game reads, replacing whatever was there.

// A FIFO that no one writes to: opening it for reading waits for ever.
void MakeFifo(const std::filesystem::path& path);
// A link to a device that never ends (/dev/zero).
void MakeEndlessLink(const std::filesystem::path& path);
// A sparse file of `size` bytes: as large as it says, at no cost on disk.
void MakeSparseFile(const std::filesystem::path& path, std::uint64_t size);

// Runs `action`. A reader that blocks on one of `fifos` meanwhile is set free after `seconds` (the FIFO
// is opened for writing and closed again), so that a reader that waits fails its test instead of hanging
// it. Answers whether a FIFO had to be set free.
bool RunFreeingFifos(const std::function<void()>& action, const std::vector<std::filesystem::path>& fifos,
                     double seconds = 5);
