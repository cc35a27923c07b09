#pragma once
// Files of the data dir kept in the origin's string storage (localStorage), for files the
// game writes as files on the desktop (the analytics log and outbox, the remote settings
// cache): the page's file system lives in memory, so without this they would start empty on
// every visit. The stored copies are written back into the directory before anything opens
// them (Restore), and the files copied into storage as they change (Keep: every few seconds
// and when the page is hidden). A file is stored in chunks, so a log that grows rewrites its
// last chunk only; of a JSON-lines file only whole lines are kept, so a line being written
// when Keep runs is taken on the next turn.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/string_storage.h"

namespace Lumora {

struct DataFileMirrorConst {
  static constexpr const char* kPrefix = "lumora/files/";
  static constexpr std::size_t kChunkBytes = 32 * 1024;
};

class DataFileMirror {
 public:
  // `names`: plain file names inside `dir`.
  DataFileMirror(StringStorage& storage, std::filesystem::path dir, std::vector<std::string> names);

  // Writes the stored copies into the directory (replacing what is there); call before the
  // files are opened.
  void Restore();
  // Copies what changed since the last call (or since Restore, which comes first) into
  // storage; a file gone from the directory is removed from storage. A write storage refuses
  // (its quota used up) leaves that file's stored copy behind until a later turn succeeds.
  void Keep();

  // The problem of the last turn, empty when every file is kept.
  const std::string& Problem() const { return problem_; }

 private:
  std::string ChunkKey(const std::string& name, std::size_t index) const;
  bool KeepFile(const std::string& name);

  StringStorage& storage_;
  std::filesystem::path dir_;
  std::vector<std::string> names_;
  // What storage holds of each file, chunk by chunk (absent: not known, rewritten in full).
  std::map<std::string, std::vector<std::optional<std::string>>> stored_;
  std::string problem_;
};

}  // namespace Lumora
