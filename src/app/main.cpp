#include "platform/log/Log.h"

int main() {
    platform::Log::Info("Ricochet");
    return 0;
}
