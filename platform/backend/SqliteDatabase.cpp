/*
 * Wraps one SQLite connection, its prepared statements and its transactions. Open() must succeed
 * before Prepare() or Execute() can do anything; both report "no database" until then. A statement
 * gathers bind and step failures in one flag, so callers can chain binds and test once at the end.
 * Statements and transactions point back to their database, which therefore has to outlive their
 * use.
 */
#include "platform/backend/SqliteDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace backend {

namespace {
constexpr int kBusyTimeoutMs = 5000;
}

// ---- Statement ------------------------------------------------------------------------------------

SqliteDatabase::Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), ok_(other.ok_), resultCode_(other.resultCode_) {
  // The moved-from statement must let go of the handle, or both destructors would finalize it.
  other.stmt_ = nullptr;
}

SqliteDatabase::Statement::~Statement() {
  if (stmt_) sqlite3_finalize(stmt_);
}

// A failed bind clears ok_, and Step() then refuses to run. SQLite also rejects binds on a
// statement that was stepped and not yet reset, so call Reset() before reusing one.
SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::string_view text) {
  if (sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    ok_ = false;
  return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) ok_ = false;
  return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::BindBlob(int index, const void* data,
                                                               std::size_t size) {
  if (sqlite3_bind_blob64(stmt_, index, data, size, SQLITE_TRANSIENT) != SQLITE_OK) ok_ = false;
  return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::BindNull(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) ok_ = false;
  return *this;
}

// False means either done or failed, and ok() tells which. After a failed bind SQLite is not
// called and resultCode_ stays as it was. Do not step again after the end without Reset(): SQLite
// would start the statement over.
bool SqliteDatabase::Statement::Step() {
  if (!ok_) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    ok_ = false;
    resultCode_ = rc;
    db_->SetError("step");
  }
  return false;
}

bool SqliteDatabase::Statement::Run() {
  while (Step()) {}
  return ok_;
}

std::string SqliteDatabase::Statement::Text(int column) const {
  // The text must be fetched before the byte count, because fetching may convert the value and
  // change its length. NULL gives an empty string; IsNull() tells the two apart.
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int n = sqlite3_column_bytes(stmt_, column);
  return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
}

std::int64_t SqliteDatabase::Statement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

bool SqliteDatabase::Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool SqliteDatabase::Statement::ConstraintFailed() const {
  // Extended codes keep the primary code in the low byte: a unique violation is 2067 (0x813), and
  // 0x813 & 0xff is 0x13, or 19, SQLITE_CONSTRAINT.
  return (resultCode_ & 0xff) == SQLITE_CONSTRAINT;
}

void SqliteDatabase::Statement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the old bindings; clearing them makes a parameter that is not bound again
  // NULL instead of its previous value.
  sqlite3_clear_bindings(stmt_);
  ok_ = true;
  resultCode_ = 0;
}

// ---- Transaction ------------------------------------------------------------------------------------

SqliteDatabase::Transaction::~Transaction() {
  // open_ is false when BEGIN failed or Commit() was called, so there is nothing to roll back
  // then.
  if (open_) db_.Execute("ROLLBACK");
}

bool SqliteDatabase::Transaction::Commit() {
  if (!open_) return false;
  open_ = false;
  if (db_.Execute("COMMIT")) return true;
  // A COMMIT that fails, for instance on a busy database, can leave the transaction open, which
  // would make the next BEGIN on this connection fail.
  db_.Execute("ROLLBACK");
  return false;
}

// ---- the connection -------------------------------------------------------------------------------

SqliteDatabase::~SqliteDatabase() {
  if (db_) sqlite3_close_v2(db_);
}

void SqliteDatabase::SetError(const std::string& what) {
  error_ = what + ": " + (db_ ? sqlite3_errmsg(db_) : "no database");
}

bool SqliteDatabase::Open(const std::string& path) {
  // An open connection is kept, whatever `path` says.
  if (db_) return true;
  const bool memory = path == ":memory:";
  if (!memory) {
    // Created owner-only before SQLite opens it: the file holds password hashes.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      // The mask takes the group and other bits away at creation, so the file is never readable by
      // others, even briefly. It belongs to the whole process and is put back right after the
      // open.
      const mode_t old = ::umask(077);
      sqlite3* probe = nullptr;
      const int rc =
          sqlite3_open_v2(path.c_str(), &probe, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      ::umask(old);
      if (rc != SQLITE_OK) {
        error_ = std::string("open ") + path + ": " + (probe ? sqlite3_errmsg(probe) : "out of memory");
        sqlite3_close_v2(probe);
        return false;
      }
      db_ = probe;
    }
  }
  if (!db_) {
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      error_ = std::string("open ") + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
      // SQLite usually hands out a handle even when opening fails; its message is read first, then
      // it is closed.
      sqlite3_close_v2(db_);
      db_ = nullptr;
      return false;
    }
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Per connection: SQLite leaves foreign keys off unless asked, and FULL makes every commit durable
  // (currencies and accounts must not roll back after a power loss).
  if (!Execute("PRAGMA foreign_keys=ON; PRAGMA synchronous=FULL;") ||
      (!memory && !Execute("PRAGMA journal_mode=WAL;"))) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  return true;
}

std::optional<SqliteDatabase::Statement> SqliteDatabase::Prepare(std::string_view sql) {
  if (!db_) {
    error_ = "no database";
    return std::nullopt;
  }
  sqlite3_stmt* stmt = nullptr;
  // Success with a null statement means the text held no SQL, which counts as failure here. Just
  // the first statement of `sql` is compiled; scripts go through Execute().
  if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), 0, &stmt, nullptr) != SQLITE_OK ||
      !stmt) {
    SetError("prepare");
    if (stmt) sqlite3_finalize(stmt);
    return std::nullopt;
  }
  return Statement(*this, stmt);
}

bool SqliteDatabase::Execute(std::string_view sql) {
  if (!db_) {
    error_ = "no database";
    return false;
  }
  // sqlite3_exec needs a terminating NUL, which a string_view does not promise.
  const std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    error_ = std::string("exec: ") + (message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    return false;
  }
  return true;
}

// Gives the first column of the first row; no row gives nullopt, while a NULL value reads as 0.
std::optional<std::int64_t> SqliteDatabase::QueryInt(std::string_view sql) {
  auto st = Prepare(sql);
  if (!st || !st->Step()) return std::nullopt;
  return st->Int(0);
}

}  // namespace backend
