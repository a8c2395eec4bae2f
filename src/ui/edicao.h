#pragma once
// Browsing and editing states of a registry window. A control's "tag" is the dynamic
// property "tag": 55 behaves the opposite way, 66 is always locked, 99 has its own colour.

class QWidget;

namespace tcmce {

inline constexpr int kTagInverso = 55;
inline constexpr int kTagTravado = 66;
inline constexpr int kTagCorPropria = 99;
inline constexpr char kPropriedadeTag[] = "tag";

void HabilitaEdicao(QWidget *janela);
void DesabilitaEdicao(QWidget *janela);

} // namespace tcmce
