/*
 * Creates the tables and indexes of the state database, with accounts at the centre and the other
 * tables pointing to it by account_id. Composite primary keys carry several of the rules: one
 * pending packet per account and type, one check-in per account and day, and one battle offer per
 * account, day and group. Current balances and counters sit in accounts, while banked packets,
 * cash-outs and robberies get a row each.
 */
#include "devserver/StateSchema.h"

#include "devserver/Database.h"

namespace devserver {

// Can run on a new or an existing database, because every statement is skipped when its table or
// index is already there. For the same reason, editing a column below does not change a table that
// exists; such a database needs its own ALTER TABLE step.
void StateSchema::Apply(Database& db) {
    // The whole script is one raw string, so the "--" notes inside it are SQL comments that reach
    // the database engine. The pending_packets key makes a second insert for the same type fail,
    // which is why QueryReward looks for a row first. The day in banked_packets is the number from
    // ServerClock::LocalDayOf, not a timestamp. The banked_by_day index starts with account_id and
    // day, so it serves lookups of one account's day, with or without a type.
    db.Exec(R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uuid TEXT NOT NULL UNIQUE,            -- the device identity the game made on its first login
  advertising_id TEXT NOT NULL DEFAULT '',
  mac_address TEXT NOT NULL DEFAULT '',
  location TEXT NOT NULL DEFAULT '',
  battle_name TEXT NOT NULL,            -- the player's name in the world battle
  created_ms INTEGER NOT NULL,
  last_login_ms INTEGER NOT NULL,
  total INTEGER NOT NULL DEFAULT 0,     -- balance
  packets_banked INTEGER NOT NULL DEFAULT 0,
  alipay TEXT NOT NULL DEFAULT '',      -- bound by the first cash-out
  phone TEXT NOT NULL DEFAULT '',
  holder_name TEXT NOT NULL DEFAULT '',
  checkin_streak INTEGER NOT NULL DEFAULT 0,  -- days checked in the current 7-day cycle
  checkin_last_day INTEGER,                   -- day of the last check-in; NULL = never
  robbed_count INTEGER NOT NULL DEFAULT 0
);
-- Only digests of tokens are kept: a copy of this file does not give away the accounts.
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  issued_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS pending_packets (
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  type INTEGER NOT NULL,
  credit INTEGER NOT NULL,
  PRIMARY KEY (account_id, type)
);
CREATE TABLE IF NOT EXISTS banked_packets (
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  type INTEGER NOT NULL,
  credit INTEGER NOT NULL,
  day INTEGER NOT NULL,
  banked_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS cash_outs (
  order_no TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  amount INTEGER NOT NULL,
  pay_number TEXT NOT NULL,
  phone TEXT NOT NULL,
  holder_name TEXT NOT NULL,
  requested_ms INTEGER NOT NULL,
  state INTEGER NOT NULL,               -- 1 under review, 2 paid, 3 refused (refunded)
  decided_ms INTEGER
);
CREATE TABLE IF NOT EXISTS checkins (
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  day INTEGER NOT NULL,
  interval INTEGER NOT NULL,
  type INTEGER NOT NULL,
  credit INTEGER NOT NULL,
  checked_ms INTEGER NOT NULL,
  PRIMARY KEY (account_id, day)
);
CREATE TABLE IF NOT EXISTS battle_days (
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  day INTEGER NOT NULL,
  sig INTEGER NOT NULL,                 -- the day's group signature handed to the game
  next_group INTEGER NOT NULL,          -- the fixed group the next group request gets
  PRIMARY KEY (account_id, day)
);
CREATE TABLE IF NOT EXISTS battle_offers (
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  day INTEGER NOT NULL,
  group_index INTEGER NOT NULL,
  PRIMARY KEY (account_id, day, group_index)
);
CREATE TABLE IF NOT EXISTS robberies (    -- the player robbed an opponent
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  day INTEGER NOT NULL,
  opponent TEXT NOT NULL,
  credit INTEGER NOT NULL,
  time_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS robbed (       -- someone robbed the player (the revenge list)
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  day INTEGER NOT NULL,
  robber TEXT NOT NULL,
  credit INTEGER NOT NULL,
  time_ms INTEGER NOT NULL,
  back_result INTEGER NOT NULL,         -- 1 = fighting back succeeds
  back_credit INTEGER NOT NULL,
  fought_back INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens(account_id, issued_ms);
CREATE INDEX IF NOT EXISTS cash_outs_by_account ON cash_outs(account_id, requested_ms);
CREATE INDEX IF NOT EXISTS banked_by_day ON banked_packets(account_id, day, type);
)sql");
}

}  // namespace devserver
