// Build-time tool: turns an SQL source into a fresh SQLite database file.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Builds the database in a temporary file next to the output and renames it into place only after
// the whole script has run, so a failing script leaves an existing output as it was.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: makedb SOURCE.sql OUTPUT.db\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "makedb: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();
    const std::string tmp = std::string(argv[2]) + ".tmp";
    // sqlite3_open would reopen a leftover file with its old tables still inside, so it is deleted
    // first.
    std::remove(tmp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: cannot create %s\n", tmp.c_str());
        return 1;
    }
    char* error = nullptr;
    // A single transaction spares a disk sync per statement. The source must not issue its own
    // BEGIN, since SQLite refuses nested ones.
    const std::string script = "BEGIN;\n" + sql.str() + "\nCOMMIT;";
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: %s: %s\n", argv[1], error ? error : "unknown error");
        sqlite3_free(error);
        sqlite3_close(db);
        std::remove(tmp.c_str());
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "makedb: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
