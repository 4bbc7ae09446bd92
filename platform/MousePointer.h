#pragma once

// The application-wide mouse pointer, by its classic codes.
namespace MousePointer {

enum Code : int { Default = 0, Arrow = 1, Hourglass = 11, ArrowHourglass = 13 };

int Get();
void Set(int code);  // Default removes every override

// Remembers the pointer while a busy command runs and puts it back when it ends.
class Keeper {
public:
    explicit Keeper(int busyCode = Hourglass) : mRemembered(Get()) { Set(busyCode); }
    ~Keeper() { Set(mRemembered); }
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

private:
    int mRemembered;
};

}  // namespace MousePointer
