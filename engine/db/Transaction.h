#pragma once
// BEGIN IMMEDIATE ... COMMIT around rows that must change together. Whatever
// is not committed is rolled back when the object goes away, and a statement
// that failed inside turns the commit into a rollback. A transaction opened
// while another is running joins it: the outer one decides.
#include <cstdint>

namespace engine {

class Database;

class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when BEGIN failed or after Commit; nothing should be written then.
    bool IsActive() const { return database_ != nullptr; }

    // True when the changes are kept (inside another transaction: when they
    // have not failed so far).
    bool Commit();

private:
    Database* database_ = nullptr;
    bool outermost_ = false;
    std::uint64_t failuresAtBegin_ = 0;
};

}  // namespace engine
