#pragma once
// The mode key lives in the shared state.
#include "app/Services.h"
