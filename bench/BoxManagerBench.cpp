// Save store costs: one durable single-row write, one single-row read, and
// the inventory compaction after a sale of half of a full inventory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BoxManager.h"
#include "engine/db/Database.h"
#include "engine/db/Transaction.h"

namespace {

constexpr int kInventorySize = 100;

// Each instance owns a temporary directory of its own and removes it at the end, so no benchmark
// sees rows written by another.
class BenchSave {
public:
    BenchSave() {
        // mkdtemp overwrites the six X characters in place, so the path has to sit in a mutable
        // string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "duskhollow-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        dir_ = pattern;
        const std::string path = (dir_ / "save.db").string();
        std::string error;
        {
            // This handle only creates the database file. The inner scope ends its life before box
            // opens the same path.
            engine::Database created;
            if (!created.Open(path, engine::OpenMode::ReadWriteCreate, error)) {
                throw std::runtime_error(error);
            }
        }
        if (!box.Open(path, error)) throw std::runtime_error(error);
        box.TryCreateTable_Goods();
        box.TryCreateTable_Inventory();
        // The one Goods row has to exist before BM_SetCoin and BM_GetGoods start their loops.
        box.Db().Execute("INSERT INTO Goods VALUES (?, ?, ?, ?, ?)", 1000, 50, 0, 0, 0);
    }
    ~BenchSave() {
        // The database is closed before its directory is deleted, and the error_code overload
        // keeps a failed removal from throwing out of the destructor.
        box.Db().Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Deleting the old rows first brings every call back to the same 100 items, whatever
    // compaction left behind. A single transaction spares a commit per row.
    void FillInventory() {
        engine::Transaction transaction(box.Db());
        box.Db().Execute("DELETE FROM Inventory");
        for (int i = 0; i < kInventorySize; ++i) {
            EquipStat item;
            item.Name = "item" + std::to_string(i);
            item.ATK = static_cast<float>(i);
            box.AddItem(item);
        }
        transaction.Commit();
    }

    BoxManager box;

private:
    std::filesystem::path dir_;
};

void BM_SetCoin(benchmark::State& state) {
    BenchSave save;
    int coin = 0;
    for (auto _ : state) save.box.SetCoin(++coin);
}
BENCHMARK(BM_SetCoin);

void BM_GetGoods(benchmark::State& state) {
    BenchSave save;
    for (auto _ : state) benchmark::DoNotOptimize(save.box.GetGoods());
}
BENCHMARK(BM_GetGoods);

void BM_CompactInventory(benchmark::State& state) {
    BenchSave save;
    std::vector<int> everyOther;
    // Indexes 0, 2, 4 up to 98, which is 50 of the 100 items.
    for (int i = 0; i < kInventorySize; i += 2) everyOther.push_back(i);
    for (auto _ : state) {
        state.PauseTiming();
        save.FillInventory();
        state.ResumeTiming();
        benchmark::DoNotOptimize(save.box.CompactInventory(everyOther));
    }
}
BENCHMARK(BM_CompactInventory);

}  // namespace
