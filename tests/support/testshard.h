#ifndef TESTSHARD_H
#define TESTSHARD_H

#include <QByteArray>
#include <QList>

// A long data-driven test runs in parts side by side: CTest starts one process per part with
// LOCKORA_TEST_SHARD="k/n", and the part keeps rows k-1, k-1+n, ... of the long table (or rounds
// of a long loop). Other test functions run in the first part only. Unset, everything runs.
namespace TestShard {

struct Part
{
    int index = 0; // 0-based
    int count = 1;
};

inline Part part()
{
    const QList<QByteArray> fields = qgetenv("LOCKORA_TEST_SHARD").split('/');
    Part result;
    if (fields.size() != 2)
        return result;
    bool indexOk = false;
    bool countOk = false;
    const int index = fields.at(0).toInt(&indexOk);
    const int count = fields.at(1).toInt(&countOk);
    if (indexOk && countOk && count > 0 && index >= 1 && index <= count) {
        result.index = index - 1;
        result.count = count;
    }
    return result;
}

// The row of the long table belongs to this part.
inline bool takesRow(int row)
{
    const Part p = part();
    return row % p.count == p.index;
}

// This part runs the test functions besides the long table.
inline bool runsTheRest()
{
    return part().index == 0;
}

} // namespace TestShard

#endif // TESTSHARD_H
