/*
 * Copies a fixed list of files between a directory and string storage as numbered chunks. Restore
 * joins the stored chunks into files and records them in stored_; Keep compares each file with
 * that record and writes only the chunks that differ. Restore has to come first: with an empty
 * record, Keep would not remove stored chunks past a file's present end.
 */
#include "platform/web/data_file_mirror.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/debugger.h"

namespace Lumora {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The chunk's index when `key` is a chunk of the file whose keys start with `stem`.
std::optional<std::size_t> ChunkIndex(const std::string& key, const std::string& stem) {
  // At most nine digits are accepted, so the index cannot overflow a 32-bit size_t.
  if (!key.starts_with(stem) || key.size() == stem.size() || key.size() - stem.size() > 9) return std::nullopt;
  std::size_t index = 0;
  for (std::size_t i = stem.size(); i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return std::nullopt;
    index = index * 10 + static_cast<std::size_t>(key[i] - '0');
  }
  return index;
}

}  // namespace

DataFileMirror::DataFileMirror(StringStorage& storage, std::filesystem::path dir, std::vector<std::string> names)
    : storage_(storage), dir_(std::move(dir)), names_(std::move(names)) {}

std::string DataFileMirror::ChunkKey(const std::string& name, std::size_t index) const {
  return DataFileMirrorConst::kPrefix + name + "/" + std::to_string(index);
}

void DataFileMirror::Restore() {
  const std::map<std::string, std::string> entries = storage_.LoadAll(DataFileMirrorConst::kPrefix);
  for (const std::string& name : names_) {
    const std::string stem = DataFileMirrorConst::kPrefix + name + "/";
    // Storage keys sort as text, with chunk 10 before chunk 2; this map puts the chunks back in
    // numeric order.
    std::map<std::size_t, const std::string*> chunks;
    for (auto it = entries.lower_bound(stem); it != entries.end() && it->first.starts_with(stem); ++it)
      if (const auto index = ChunkIndex(it->first, stem)) chunks[*index] = &it->second;
    std::vector<std::optional<std::string>>& stored = stored_[name];
    stored.clear();
    std::string content;
    // The file is its chunks from the first on; one past a gap belongs to no file.
    for (const auto& [index, chunk] : chunks) {
      // The index equals the count only while there is no gap. With chunks 0, 1 and 3, chunk 3
      // meets a count of 2 and is removed from storage.
      if (index == stored.size()) {
        content += *chunk;
        stored.emplace_back(*chunk);
      } else {
        storage_.Remove(ChunkKey(name, index));
      }
    }
    // Without a chunk 0 there is nothing to restore, and a file already in the directory stays as
    // it is.
    if (stored.empty()) continue;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) Debugger::Log("web storage: cannot restore " + (dir_ / name).string());
  }
}

bool DataFileMirror::KeepFile(const std::string& name) {
  // A missing file reads as empty, which makes the count 0 and lets the last loop remove its
  // stored chunks.
  std::string content = ReadFile(dir_ / name).value_or("");
  // A line the writer has not finished yet waits for the next turn.
  if (name.ends_with(".jsonl")) content.resize(content.rfind('\n') == std::string::npos ? 0 : content.rfind('\n') + 1);
  // Rounds up: 70000 bytes need 3 chunks, and an empty file needs none.
  const std::size_t count = (content.size() + DataFileMirrorConst::kChunkBytes - 1) / DataFileMirrorConst::kChunkBytes;
  std::vector<std::optional<std::string>>& stored = stored_[name];
  if (stored.size() < count) stored.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string chunk = content.substr(i * DataFileMirrorConst::kChunkBytes, DataFileMirrorConst::kChunkBytes);
    if (stored[i] == chunk) continue;
    if (!storage_.Set(ChunkKey(name, i), chunk)) {
      // Not known now: written again on a later turn, with the chunks after it.
      stored[i].reset();
      return false;
    }
    stored[i] = std::move(chunk);
  }
  // Removes from the end, so if storage refuses, the chunks left still run from 0 without a gap
  // and the record matches them.
  while (stored.size() > count) {
    if (!storage_.Remove(ChunkKey(name, stored.size() - 1))) return false;
    stored.pop_back();
  }
  return true;
}

void DataFileMirror::Keep() {
  std::string problem;
  // One file's failure does not stop the others from being kept; the first that fails is the one
  // named.
  for (const std::string& name : names_)
    if (!KeepFile(name) && problem.empty())
      problem = "the browser's storage for this site refused a write; " + name + " is kept as it was";
  // Logged only when the text changes, so a storage that stays full does not fill the log on every
  // turn.
  if (problem != problem_ && !problem.empty()) Debugger::Log("web storage: " + problem);
  problem_ = std::move(problem);
}

}  // namespace Lumora
