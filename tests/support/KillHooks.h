#pragma once

// What the kill tests' children and parents share: a SIGKILL at one row
// change (or at the commit) of the open database, and a dump of tables to
// compare a database before and after.
#include <string>
#include <vector>

namespace support {

// Counts the row changes made on the open database from now on and raises
// SIGKILL at change `at` ("1" for the first), as the unit commits
// ("commit"), or never ("").
void killAtWrite(const std::string& at);
// The row changes counted since killAtWrite.
int writesSoFar();

// Every row of the tables in id order, as text.
std::string dumpTables(const std::vector<const char*>& tables);

}  // namespace support
