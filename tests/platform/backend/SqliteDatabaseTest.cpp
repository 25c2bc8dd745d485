/*
 * Exercises the SQLite wrapper on a real file and on an in-memory database. One test checks the
 * settings a connection carries and the file's permissions; the other takes a prepared statement
 * through bind, run, reset and rebind, then reads the row back.
 */
#include "platform/backend/SqliteDatabase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/TempDir.h"

using backend::SqliteDatabase;

TEST(SqliteDatabase, EveryConnectionHasForeignKeysFullSyncAndAnOwnerOnlyFile) {
  testsupport::TempDir dir;
  const std::string path = dir.File("db.sqlite3");
  for (int connection = 0; connection < 2; ++connection) {  // a reopened file gets the same settings
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path)) << db.error();
    // Foreign keys and the sync level belong to a connection, not to the file, so a reopened
    // database has them only if Open sets them again.
    EXPECT_EQ(db.QueryInt("PRAGMA foreign_keys"), 1);
    EXPECT_EQ(db.QueryInt("PRAGMA synchronous"), 2);  // FULL
    EXPECT_GT(db.QueryInt("PRAGMA busy_timeout").value_or(0), 0);
    auto mode = db.Prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode && mode->Step());
    EXPECT_EQ(mode->Text(0), "wal");
  }
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask drops the file-type bits and leaves the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SqliteDatabase, BoundTextStaysTextAndConstraintsAreReported) {
  SqliteDatabase db;
  ASSERT_TRUE(db.Open(":memory:"));
  ASSERT_TRUE(db.Execute("CREATE TABLE t(k TEXT PRIMARY KEY, v TEXT) STRICT"));
  const std::string hostile = "x'); DROP TABLE t; --";
  auto insert = db.Prepare("INSERT INTO t(k, v) VALUES(?1, ?2)");
  ASSERT_TRUE(insert);
  // The explicit length 3 keeps the zero byte and the b after it.
  EXPECT_TRUE(insert->Bind(1, hostile).Bind(2, std::string("a\0b", 3)).Run());
  insert->Reset();
  EXPECT_FALSE(insert->Bind(1, hostile).Bind(2, "again").Run());
  EXPECT_TRUE(insert->ConstraintFailed());
  auto read = db.Prepare("SELECT v FROM t WHERE k = ?1");
  ASSERT_TRUE(read);
  read->Bind(1, hostile);
  ASSERT_TRUE(read->Step());
  EXPECT_EQ(read->Text(0), std::string("a\0b", 3));
  EXPECT_FALSE(db.Prepare("SELEC nonsense")) << "a bad statement is reported, not run";
}
