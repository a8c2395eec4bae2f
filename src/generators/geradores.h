#pragma once
// The closed set of generators: one function per catalogue code.

#include "engine/motor.h"

namespace tcmce {

// nullptr when the code has no generator yet.
Gerador GeradorDoArquivo(int codigo);

// One function per file; each group keeps its own source.
void Gera101(Motor &m); // GE.BAS
void Gera103(Motor &m); // OR.BAS
void Gera104(Motor &m); // UO.BAS
void Gera106(Motor &m); // CB.BAS
void Gera107(Motor &m); // XC.BAS
void Gera108(Motor &m); // UG.BAS
void Gera109(Motor &m); // OD.BAS

void Gera200(Motor &m); // DO.ORC
void Gera201(Motor &m); // RE.ORC
void Gera202(Motor &m); // DE.ORC
void Gera203(Motor &m); // PA.ORC
void Gera204(Motor &m); // EP.ORC
void Gera205(Motor &m); // PG.ORC

} // namespace tcmce
