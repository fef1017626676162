#include "core/RecordLayout.h"
#include "core/Text.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QByteArray>

using namespace FuzzSupport;

namespace {

constexpr char kGuard = '\x5A';
constexpr int kGuardSize = 8;

// A field buffer with guard bytes on both sides: storing must stay inside the field.
struct GuardedField {
    explicit GuardedField(int size) : bytes(size + 2 * kGuardSize, kGuard), size(size) {}
    char *field() { return bytes.data() + kGuardSize; }
    QByteArray content() const { return bytes.mid(kGuardSize, size); }
    bool guardsIntact() const
    {
        return bytes.left(kGuardSize) == QByteArray(kGuardSize, kGuard)
               && bytes.right(kGuardSize) == QByteArray(kGuardSize, kGuard);
    }
    QByteArray bytes;
    int size;
};

void shortText(const QByteArray &field, int capacity, const QString &typed)
{
    const QString loaded = FieldCodec::loadShortText(field.constData(), capacity);
    FUZZ_CHECK(loaded.size() <= capacity);
    FUZZ_CHECK(Text::trimmed(loaded) == loaded);

    GuardedField stored(1 + capacity);
    FieldCodec::storeShortText(stored.field(), capacity, loaded);
    FUZZ_CHECK(stored.guardsIntact());
    FUZZ_CHECK(isWrittenShortText(stored.field(), capacity));
    FUZZ_CHECK(FieldCodec::loadShortText(stored.field(), capacity) == loaded);
    // Store after load gives the same bytes for a field the program wrote.
    if (isWrittenShortText(field.constData(), capacity))
        FUZZ_CHECK(stored.content() == field);

    // Whatever is typed, the field holds at most its capacity and nothing after the text (a text
    // cut at the capacity may end in a blank), and it loads the same after one more save.
    GuardedField typedField(1 + capacity);
    FieldCodec::storeShortText(typedField.field(), capacity, typed);
    FUZZ_CHECK(typedField.guardsIntact());
    FUZZ_CHECK(isCleanShortText(typedField.field(), capacity));
    const QString back = FieldCodec::loadShortText(typedField.field(), capacity);
    FUZZ_CHECK(back.size() <= capacity);
    GuardedField again(1 + capacity);
    FieldCodec::storeShortText(again.field(), capacity, back);
    FUZZ_CHECK(FieldCodec::loadShortText(again.field(), capacity) == back);
}

void zeroTerminated(const QByteArray &field, int capacity, const QString &typed)
{
    const QString loaded = FieldCodec::loadZeroTerminated(field.constData(), capacity);
    FUZZ_CHECK(loaded.size() <= capacity + 1);
    FUZZ_CHECK(!loaded.contains(QChar(0)));

    GuardedField stored(capacity + 1);
    FieldCodec::storeZeroTerminated(stored.field(), capacity, loaded);
    FUZZ_CHECK(stored.guardsIntact());
    FUZZ_CHECK(isWrittenZeroTerminated(stored.field(), capacity));
    // A damaged field without its zero loads one character more than a field can store.
    FUZZ_CHECK(FieldCodec::loadZeroTerminated(stored.field(), capacity) == loaded.left(capacity));
    if (isWrittenZeroTerminated(field.constData(), capacity))
        FUZZ_CHECK(stored.content() == field);

    GuardedField typedField(capacity + 1);
    FieldCodec::storeZeroTerminated(typedField.field(), capacity, typed);
    FUZZ_CHECK(typedField.guardsIntact());
    FUZZ_CHECK(isWrittenZeroTerminated(typedField.field(), capacity));
    const QString back = FieldCodec::loadZeroTerminated(typedField.field(), capacity);
    FUZZ_CHECK(back.size() <= capacity);
    GuardedField again(capacity + 1);
    FieldCodec::storeZeroTerminated(again.field(), capacity, back);
    FUZZ_CHECK(again.content() == typedField.content());
}

} // namespace

// Input: a selector byte, a capacity, a typed text, then the raw field bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool shortKind = in.ConsumeBool();
    const int capacity = in.ConsumeIntegralInRange<int>(1, 255);
    const QString typed = text(in, 600);
    const QByteArray field = bytes(in, size_t(capacity) + 1);
    if (shortKind)
        shortText(field, capacity, typed);
    else
        zeroTerminated(field, capacity, typed);
    return 0;
}
