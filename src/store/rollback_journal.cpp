/*
 * Undoes a change to the header and person files that did not finish, from a journal of their old
 * sizes and old records. `change_in_place` publishes the journal object in `db.change`, the first
 * `begin_change` writes it to disk, and then `commit` or `roll_back` ends it. A running change is
 * undone from the bytes kept in memory, a leftover one from the journal file, both through
 * `decode_journal` and `restore`. The order on disk carries the guarantee: journal forced before
 * data is written, data forced before the journal is removed.
 */
#include "store/rollback_journal.h"

#include <algorithm>
#include <optional>
#include <span>

#include "store/database_file.h"
#include "store/fixed_records.h"
#include "store/journal_layout.h"
#include "store/little_endian.h"

namespace {

// Far more than any change writes (a page and its 24 entries): a larger
// file of that name is no journal of this program's.
constexpr std::uint64_t kMaxJournalBytes = 1 << 26;

// The usual reflected CRC-32, bit by bit without a table. `0u - (crc & 1u)` is all ones when the
// low bit is set and zero otherwise, so the polynomial is mixed in without a branch.
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// `number` counts from 1. `bytes` is only a view, so the buffer that was decoded must outlive the
// record.
struct HeldRecord {
  std::uint32_t number;
  std::span<const std::uint8_t> bytes;
};

// A journal's contents; the records' bytes lie in the journal's bytes.
struct Journal {
  std::uint64_t header_size = 0;
  std::uint64_t person_size = 0;
  std::vector<HeldRecord> headers;
  std::vector<HeldRecord> persons;
};

// `at` is left just past the last entry read, which is how the person entries are found after the
// header entries. Nothing is bounds-checked here: the caller must first have matched the counts
// against the size of `bytes`.
std::vector<HeldRecord> held_records(std::span<const std::uint8_t> bytes, std::size_t& at,
                                     std::uint32_t count, std::size_t record_size) {
  std::vector<HeldRecord> held;
  for (std::uint32_t k = 0; k < count; ++k, at += kJournalNumberSize + record_size) {
    held.push_back(
        {get_u32(bytes.data() + at), bytes.subspan(at + kJournalNumberSize, record_size)});
  }
  return held;
}

// The journal that `bytes` hold, or nothing when they are not a whole one.
std::optional<Journal> decode_journal(std::span<const std::uint8_t> bytes) {
  // The size test comes first, so that the magic comparison and the reads of both counts stay
  // inside the buffer.
  if (bytes.size() < kJournalFixedSize + kJournalChecksumSize ||
      !std::equal(kJournalMagic.begin(), kJournalMagic.end(), bytes.begin())) {
    return std::nullopt;
  }
  const std::uint32_t headers = get_u32(bytes.data() + kJournalHeaderCount.offset);
  const std::uint32_t persons = get_u32(bytes.data() + kJournalPersonCount.offset);
  // Computed in 64 bits, since the counts come from the file and a 32-bit product could wrap round
  // to a plausible size. The size must match exactly: a journal with bytes missing or bytes to
  // spare is refused.
  const std::uint64_t whole = kJournalFixedSize + std::uint64_t{headers} * kJournalHeaderEntrySize +
                              std::uint64_t{persons} * kJournalPersonEntrySize +
                              kJournalChecksumSize;
  if (bytes.size() != whole) return std::nullopt;
  const std::size_t body = bytes.size() - kJournalChecksumSize;
  if (crc32(bytes.first(body)) != get_u32(bytes.data() + body)) return std::nullopt;
  Journal journal;
  journal.header_size = get_u64(bytes.data() + kJournalHeaderFileSize.offset);
  journal.person_size = get_u64(bytes.data() + kJournalPersonFileSize.offset);
  std::size_t at = kJournalFixedSize;
  journal.headers = held_records(bytes, at, headers, kHeaderRecordSize);
  journal.persons = held_records(bytes, at, persons, kPersonRecordSize);
  return journal;
}

// Appends the number and old bytes of each of `numbers` that `file` holds;
// answers how many.
std::uint32_t hold_records(const RecordFile& file, std::size_t record_size,
                           const std::vector<std::uint32_t>& numbers,
                           std::vector<std::uint8_t>& out, std::error_code& error) {
  const std::uint64_t count = count_records(file, record_size);
  std::uint32_t held = 0;
  for (const std::uint32_t n : numbers) {
    // Numbers count from 1. With 10 records in the file, {0, 3, 11} yields one entry, for record
    // 3, read at offset 2 * `record_size`. After a failed read the remaining numbers are skipped,
    // and the caller sees the error.
    if (n == 0 || n > count || error) continue;
    // An offset and not a pointer, because the resize may move the buffer.
    const std::size_t at = out.size();
    out.resize(at + kJournalNumberSize + record_size);
    put_u32(out.data() + at, n);
    error = file.read_at((n - 1) * std::uint64_t{record_size},
                         std::span(out).subspan(at + kJournalNumberSize, record_size));
    ++held;
  }
  return held;
}

// The journal's bytes for a change of `records` to `db`; an error when an
// old record cannot be read, since the change could then not be undone.
std::error_code encode_journal(const OpenDatabase& db, const OverwrittenRecords& records,
                               std::vector<std::uint8_t>& out) {
  // The fixed part is reserved first and its counts filled in last, since `hold_records` may keep
  // fewer records than were named.
  out.assign(kJournalFixedSize, 0);
  std::copy(kJournalMagic.begin(), kJournalMagic.end(), out.begin());
  put_u64(out.data() + kJournalHeaderFileSize.offset, db.header_file.size());
  put_u64(out.data() + kJournalPersonFileSize.offset, db.person_file.size());
  std::error_code error;
  const std::uint32_t headers =
      hold_records(db.header_file, kHeaderRecordSize, records.headers, out, error);
  const std::uint32_t persons =
      hold_records(db.person_file, kPersonRecordSize, records.persons, out, error);
  put_u32(out.data() + kJournalHeaderCount.offset, headers);
  put_u32(out.data() + kJournalPersonCount.offset, persons);
  // Taken before the buffer grows by the checksum's own bytes, so it covers exactly what
  // `decode_journal` checks.
  const std::uint32_t checksum = crc32(out);
  out.resize(out.size() + kJournalChecksumSize);
  put_u32(out.data() + out.size() - kJournalChecksumSize, checksum);
  return error;
}

// Writing the same old bytes and size again gives the same file, so a rollback that was itself
// interrupted can be repeated from the start.
std::error_code put_back(RecordFile& file, std::size_t record_size,
                         std::span<const HeldRecord> held, std::uint64_t size) {
  for (const HeldRecord& record : held) {
    if (const std::error_code error =
            file.write((record.number - std::uint64_t{1}) * record_size, record.bytes)) {
      return error;
    }
  }
  // Cuts off records the change appended. The sync after it must succeed before a caller removes
  // the journal, or a power failure could leave neither the old data nor the means to restore it.
  if (const std::error_code error = file.truncate(size)) return error;
  return file.sync();
}

std::error_code restore(RecordFile& header_file, RecordFile& person_file, const Journal& journal) {
  if (const std::error_code error =
          put_back(header_file, kHeaderRecordSize, journal.headers, journal.header_size)) {
    return error;
  }
  return put_back(person_file, kPersonRecordSize, journal.persons, journal.person_size);
}

std::error_code remove_journal(const DatabaseDirectory& directory, FileSystem& fs) {
  if (const std::error_code error = fs.remove(directory, kJournalFileName)) return error;
  // Without this the removal might not survive a power failure, and the journal that reappeared
  // would undo a finished change at the next open.
  return fs.sync_directory(directory);
}

// The bytes of the journal in `directory`; empty when they are too many to
// be a journal.
std::error_code read_journal(const DatabaseDirectory& directory, FileSystem& fs,
                             std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const RecordFile file = fs.open(directory, kJournalFileName, RecordFile::Mode::read_only, error);
  if (!file.is_open()) return error;
  // An oversized file gives an empty buffer, which `decode_journal` refuses, so `roll_back_files`
  // removes the file without restoring anything.
  bytes.assign(file.size() <= kMaxJournalBytes ? file.size() : 0, 0);
  return file.read_at(0, bytes);
}

std::error_code roll_back_files(const DatabaseDirectory& directory, FileSystem& fs,
                                RecordFile& header_file, RecordFile& person_file) {
  if (!directory.has_entry(kJournalFileName)) return {};
  std::vector<std::uint8_t> bytes;
  if (const std::error_code error = read_journal(directory, fs, bytes)) return error;
  if (const std::optional<Journal> journal = decode_journal(bytes)) {
    // Returning here skips the removal, so the journal is still there for another attempt.
    if (const std::error_code error = restore(header_file, person_file, *journal)) return error;
  }
  return remove_journal(directory, fs);
}

// Limits the counts before they are narrowed to the smaller types. An empty header file still
// gives a header count of 1, while the person count may be 0.
void recount(OpenDatabase& db) {
  db.header_count = static_cast<std::uint16_t>(std::clamp<std::uint64_t>(
      count_records(db.header_file, kHeaderRecordSize), 1, kMaxHeaderCount));
  db.person_count = static_cast<std::uint32_t>(
      std::min(count_records(db.person_file, kPersonRecordSize), kMaxPersonCount));
}

}  // namespace

RollbackJournal::~RollbackJournal() {
  if (begun_) (void)roll_back();
}

std::error_code RollbackJournal::begin() {
  // A change may call this before each of its writes. Only the first call may record old bytes, as
  // later ones would read records already changed.
  if (begun_) return {};
  // A leftover journal has to go first: the sizes and records encoded next must be the restored
  // ones, and its name must be free for the new file.
  if (const std::error_code error = roll_back_journal(db_)) return error;
  if (const std::error_code error = encode_journal(db_, records_, journal_)) return error;
  std::error_code error;
  RecordFile file =
      db_.fs->open(db_.directory, kJournalFileName, RecordFile::Mode::create_new, error);
  if (!file.is_open()) return error;
  error = file.write(0, journal_);
  if (!error) error = file.sync();
  file.close();
  if (!error) error = db_.fs->sync_directory(db_.directory);
  // Nothing has changed yet: a journal that stays is rolled back to the
  // very bytes the files hold.
  if (error) (void)db_.fs->remove(db_.directory, kJournalFileName);
  begun_ = !error;
  return error;
}

std::error_code RollbackJournal::commit() {
  if (!begun_) return {};
  std::error_code error = db_.header_file.sync();
  if (!error) error = db_.person_file.sync();
  // The change is final only once this succeeds. Until then a crash leaves the journal, and the
  // next open undoes the change.
  if (!error) error = remove_journal(db_.directory, *db_.fs);
  if (error) {
    (void)roll_back();
    return error;
  }
  begun_ = false;
  return {};
}

std::error_code RollbackJournal::roll_back() {
  if (!begun_) return {};
  // Cleared before the work, so that a failed rollback is not tried again by the destructor.
  begun_ = false;
  // Uses the bytes in memory, not the file. The result can be dereferenced untested because
  // `begun_` is set only after `encode_journal` built a whole journal in `journal_`.
  std::error_code error = restore(db_.header_file, db_.person_file, *decode_journal(journal_));
  // Done even after a failed restore, so the counts match whatever the files now hold.
  recount(db_);
  if (!error) error = remove_journal(db_.directory, *db_.fs);
  return error;
}

namespace {
// The change under way while it lives, also when a fatal end leaves it by
// an exception (the journal then rolls it back).
struct ChangeUnderWay {
  ChangeUnderWay(OpenDatabase& db, RollbackJournal& journal) : db(db) { db.change = &journal; }
  ~ChangeUnderWay() { db.change = nullptr; }
  ChangeUnderWay(const ChangeUnderWay&) = delete;
  ChangeUnderWay& operator=(const ChangeUnderWay&) = delete;
  OpenDatabase& db;
};
}  // namespace

std::error_code change_in_place(OpenDatabase& db, OverwrittenRecords records,
                                const std::function<std::error_code()>& change) {
  // Declared outside the inner block, so `db.change` is already null when the journal commits or
  // rolls back, and the journal outlives the pointer to it.
  RollbackJournal journal(db, std::move(records));
  std::error_code error;
  {
    const ChangeUnderWay under_way(db, journal);
    error = change();
  }
  if (error) {
    (void)journal.roll_back();
    return error;
  }
  return journal.commit();
}

std::error_code begin_change(OpenDatabase& db) {
  // With no change under way this answers success, and the caller writes without a journal.
  return db.change != nullptr ? db.change->begin() : std::error_code();
}

std::error_code roll_back_journal(OpenDatabase& db) {
  if (!db.directory.has_entry(kJournalFileName)) return {};
  const std::error_code error =
      roll_back_files(db.directory, *db.fs, db.header_file, db.person_file);
  recount(db);
  return error;
}

std::error_code roll_back_journal(const DatabaseDirectory& directory, FileSystem& fs) {
  if (!directory.has_entry(kJournalFileName)) return {};
  std::error_code error;
  // Both files are opened before either is written: if one cannot be opened, nothing is touched
  // and the journal stays.
  RecordFile header_file = fs.open(directory, directory.find_entry(kHeaderFileName),
                                   RecordFile::Mode::read_write, error);
  if (!header_file.is_open()) return error;
  RecordFile person_file = fs.open(directory, directory.find_entry(kPersonFileName),
                                   RecordFile::Mode::read_write, error);
  if (!person_file.is_open()) return error;
  return roll_back_files(directory, fs, header_file, person_file);
}

namespace {
class CutShortCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "rolvane journal"; }
  std::string message(int) const override {
    return "a change to the database was cut short: open it in the program once, which undoes "
           "it";
  }
};
}  // namespace

// A directory that cannot be opened answers false, the same as one without a journal.
bool change_cut_short(const std::string& directory) {
  std::error_code error;
  const DatabaseDirectory folder = DatabaseDirectory::open(directory, error);
  return folder.is_open() && folder.has_entry(kJournalFileName);
}

std::error_code change_cut_short_error() {
  // Static because an `error_code` keeps only a reference to its category. The value 1 matters
  // too: 0 would test as no error.
  static const CutShortCategory category;
  return {1, category};
}
