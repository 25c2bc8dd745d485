// One SQLite connection with the settings every connection of the backend needs, and prepared
// statements with bound parameters: the only way the backend speaks SQL.
//
// Callers may rely on:
// - Open() switches foreign keys on, sets synchronous=FULL, a busy timeout and WAL journalling on the
//   new connection, and gives a file it creates mode 0600 (it holds password hashes).
// - Statement texts are fixed by the caller's code; values only ever travel as bound parameters.
// - Every failure is reported (false, or nullopt, with error()) and never throws.
// - Not thread-safe: one owner, or its own lock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class SqliteDatabase {
 public:
  class Statement {
   public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    // Binds by 1-based position; texts and blobs are copied.
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    Statement& BindBlob(int index, const void* data, std::size_t size);
    Statement& BindNull(int index);
    // Steps once: true while a row is ready; false when done or on error (see ok()).
    bool Step();
    // Steps to the end; true when no step failed.
    bool Run();
    bool ok() const { return ok_; }
    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    bool IsNull(int column) const;
    // The SQLite result code of the last failed step (for constraint checks).
    int resultCode() const { return resultCode_; }
    bool ConstraintFailed() const;
    // Ready to bind and step again.
    void Reset();

   private:
    friend class SqliteDatabase;
    Statement(SqliteDatabase& db, sqlite3_stmt* stmt) : db_(&db), stmt_(stmt) {}
    SqliteDatabase* db_;
    sqlite3_stmt* stmt_;
    bool ok_ = true;
    int resultCode_ = 0;
  };

  // BEGIN IMMEDIATE: a read-modify-write takes the write lock before it reads. Rolls back unless
  // committed.
  class Transaction {
   public:
    explicit Transaction(SqliteDatabase& db) : db_(db), open_(db.Execute("BEGIN IMMEDIATE")) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool open() const { return open_; }
    bool Commit();

   private:
    SqliteDatabase& db_;
    bool open_;
  };

  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // A path, or ":memory:" for a private in-memory database.
  bool Open(const std::string& path);
  bool isOpen() const { return db_ != nullptr; }
  // A prepared statement; nullopt (and error()) when the text does not prepare.
  std::optional<Statement> Prepare(std::string_view sql);
  // Runs a fixed script of statements without parameters (schema, pragmas, BEGIN/COMMIT).
  bool Execute(std::string_view sql);
  // Reads one integer from a fixed query without parameters (pragmas in tests).
  std::optional<std::int64_t> QueryInt(std::string_view sql);
  const std::string& error() const { return error_; }

 private:
  void SetError(const std::string& what);
  sqlite3* db_ = nullptr;
  std::string error_;
};

}  // namespace backend
