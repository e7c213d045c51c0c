/*
 * Groups writes by comparing the database's failure count at the start with the count at commit,
 * and sends SQL only for the outermost transaction, found by the depth counter.
 */
#include "engine/db/Transaction.h"

#include "engine/db/Database.h"

namespace engine {

Transaction::Transaction(Database& database) {
    if (database.transactionDepth_ == 0) {
        // On a failed BEGIN database_ stays null and the depth unraised, so the destructor has
        // nothing to undo.
        if (!database.Run("BEGIN IMMEDIATE", {}, {}, nullptr)) return;
        outermost_ = true;
    }
    ++database.transactionDepth_;
    failuresAtBegin_ = database.failedStatements_;
    database_ = &database;
}

Transaction::~Transaction() {
    if (!database_) return;
    --database_->transactionDepth_;
    if (outermost_) {
        database_->Run("ROLLBACK", {}, {}, nullptr);
    } else {
        ++database_->failedStatements_;  // the outer transaction must not keep half of it
    }
}

bool Transaction::Commit() {
    if (!database_) return false;
    Database& database = *database_;
    // Cleared first, so the destructor cannot roll back a second time.
    database_ = nullptr;
    --database.transactionDepth_;
    const bool clean = database.failedStatements_ == failuresAtBegin_;
    if (!outermost_) return clean;
    if (clean && database.Run("COMMIT", {}, {}, nullptr)) return true;
    database.Run("ROLLBACK", {}, {}, nullptr);
    return false;
}

}  // namespace engine
