#pragma once
// rh-cli's commands live in the command table (cli/command_table.h); each
// file cli_*.cpp declares and registers one (cli/command.h).
#include "cli/command_table.h"
