// The loaders' inner loops: reading numbers and texts through the archive
// while feeding the data checksum, as the data files are read; and the
// writer's, as a game is saved.

#include <benchmark/benchmark.h>

#include "model/DataChecksum.h"
#include "platform/core/Archive.h"

namespace {

// Writes count records into memory through a storing archive, each an int, a double and a record
// text in that order; the loader below must read them back in the same order. Record 2, for
// example, holds 74 and 1.0.
std::vector<uint8_t> MakeRecords(int count) {
    CMemoryStream stream;
    CArchive ar(stream, CArchive::store);
    for (int i = 0; i < count; ++i) {
        ar.WriteInt(i * 37);
        ar.WriteDouble(i * 0.5);
        ar.WriteRecordText("A name of some length");
    }
    return stream.Bytes();
}

void BM_LoadWithChecksum(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // The bytes are made once, outside the timing, so each iteration times only the reads and the
    // checksum.
    const std::vector<uint8_t> bytes = MakeRecords(count);
    for (auto _ : state) {
        CMemoryStream stream(bytes);
        CArchive ar(stream, CArchive::load);
        CDataChecksum sum;
        for (int i = 0; i < count; ++i) {
            sum.Add(ar.ReadInt());
            sum.AddDouble(ar.ReadDouble());
            sum.AddString(ar.ReadRecordText());
        }
        // Keeps the checksum from being optimised away, so the reads that feed it stay in the
        // timing.
        benchmark::DoNotOptimize(sum.Get());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadWithChecksum)->Arg(1000)->Arg(100000);

void BM_StoreRecords(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Each iteration times making a fresh stream and archive as well as the writes.
    for (auto _ : state) benchmark::DoNotOptimize(MakeRecords(count));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StoreRecords)->Arg(1000)->Arg(100000);

void BM_ChecksumBlock(benchmark::State& state) {
    // 1 << 20 gives a 1,048,576-byte block, every byte 0x5A.
    std::vector<uint8_t> block(static_cast<size_t>(state.range(0)), 0x5A);
    for (auto _ : state) {
        CDataChecksum sum;
        sum.AddBlock(block.data(), static_cast<int>(block.size()));
        benchmark::DoNotOptimize(sum.Get());
    }
}
BENCHMARK(BM_ChecksumBlock)->Arg(1 << 20);

}  // namespace
