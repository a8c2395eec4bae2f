// Basic-register files (.BAS): each file's line on a small hand-checked database, its
// checks and messages, and the edge cases of the registers (missing court codes, the
// consolidated row, period and bank filters, account kinds, managing-unit codes).

#include "generators/geradores.h"
#include "support/bancoteste.h"
#include "support/geracaoteste.h"
#include "support/impressao.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tcmce {
namespace {

using teste::GeracaoTeste;
using teste::InstalacaoTeste;

// A null QVariant that still carries the QString type, so the bound parameter is an SQL NULL in a
// text column.
QVariant textoNulo()
{
    return QVariant(QMetaType::fromType<QString>());
}

// Same as textoNulo for dates; used for the null end date of a manager and the null law date of a
// unit.
QVariant dataNula()
{
    return QVariant(QMetaType::fromType<QDate>());
}

// Sorts a copy taken by value, so tests can compare output whose row order is not what they check.
QStringList ordenadas(QStringList linhas)
{
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Reads the file under the name the generator set in the context, so the check follows whatever
// name it chose.
QStringList linhasDoArquivo(const GeracaoTeste &g)
{
    return g.linhas(g.ctx.NomeArquivo);
}

// Field n (1-based) of a line; text fields never hold a comma.
QString campo(const QString &linha, int n)
{
    // For "a","b",3 field 2 is "b" with its quotes; value() gives an empty string past the last
    // field rather than failing.
    return linha.split(u',').value(n - 1);
}

// Log entry for a text field under five characters: column, label, then the value as stored, not
// the upper-cased text written to the file; (13, NOME DO GESTOR, Ana) ends in VALOR DO CAMPO:
// "Ana" |.
QString entradaTamanho(int coluna, const QString &rotulo, const QString &valor)
{
    return u"%1|%2|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).|"
           u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"%3\" |"_s.arg(QString::number(coluna), rotulo,
                                                                         valor);
}

// Power, organ and managing unit with their court codes, and the appropriations that
// put the unit in use by entities. The defaults are a well-mapped unit.
struct Unidade {
    QString poder = u"01"_s;
    // QVariant so a test can store NULL or blank text as a court code, the cases the generators
    // must log.
    QVariant codigoPoder = u"2"_s;
    QString orgao = u"001"_s;
    QVariant codigoOrgao = u"3"_s;
    QString unidade = u"01"_s;
    QVariant codigoUnidade = u"12"_s;
    QString nome = u"Secretaria de Administração"_s;
    // QVariant with dataLei so both can be NULL; UG.BAS then writes "000/0000" instead of
    // "012/2005".
    QVariant leiNumero = 12;
    QVariant dataLei = QDate(2005, 6, 1);
    // Entities that get one regular appropriation for the unit; an empty list leaves the unit used
    // by no entity.
    QList<int> empresas = {1};

    // Seven-character local code joining the three parts: "01" + "001" + "01" gives "0100101", the
    // default manager's codlo.
    QString codlo() const { return poder + orgao + unidade; }
};

// A manager row tied to a unit through that unit's codlo; in the OD.BAS test only the manager with
// tipo 1 reaches the file.
struct Gestor {
    QString nome = u"José da Silva"_s;
    QString cpf = u"123.456.789-01"_s;
    QString ingresso = u"1"_s;
    QString vinculo = u"2"_s;
    QVariant nomeacao = u"015/2012"_s;
    QDate inicio = QDate(2012, 3, 5);
    // A null end date is written as 0 in GE.BAS.
    QVariant fim = dataNula();
    QString cargo = u"4"_s;
    QString tipo = u"1"_s;
    QString codlo = u"0100101"_s;
};

// A TABEMPRESA row; fields that may be missing are QVariant so tests can store NULL or punctuation
// only.
struct Entidade {
    int numero = 1;
    QString nome = u"Prefeitura Municipal de Exemplo"_s;
    int tipoTce = 1;
    QVariant cgc = u"07.123.456/0001-78"_s;
    QVariant endereco = u"Rua A, 10"_s;
    QVariant bairro = u"Centro"_s;
    QVariant cep = u"62000-000"_s;
    QVariant fone = u"(88)3611-1234"_s;
    // A null fax is written as eleven zeros in OR.BAS.
    QVariant fax = textoNulo();
    QVariant email = u"pm@exemplo.ce.gov.br"_s;
};

struct Conta {
    QString conta;
    QString descricao;
    QDate abertura = QDate(2012, 1, 10);
    // Written with two decimals: 1500.5 becomes 1500.50.
    double saldo = 1500.5;
    QString banco = u"1"_s;
    // Resource kind which, together with balco, decides the account kind and subkind in CB.BAS.
    QVariant tipo = u"ED"_s;
    QString balco = u"312110101"_s;
    int empresa = 1;
    // Court power of the account; when null, organ and unit are written as "00" and logged.
    QVariant poder = u"01"_s;
};

// Gives each test a fresh database. The helpers insert the rows the generators read, and
// proximaFicha numbers appropriations so every insert gets its own FICHA.
class BasTeste : public ::testing::Test {
protected:
    InstalacaoTeste inst;
    int proximaFicha = 1;

    void SetUp() override
    {
        // Client row whose name and CGC appear in the consolidated AA row of OR.BAS and UO.BAS.
        inst.executa(u"INSERT INTO CADCLI (CGC, MEXER, CLNT1) VALUES (?, '2012', ?)"_s,
                     {u"07.123.456/0001-78"_s, u"Município de Exemplo"_s});
        // Entity 2 exists in every test but runs mostly list only entity 1, so units it alone
        // funds check the entity filter.
        inst.executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA', 2)"_s);
    }

    void entidade(const Entidade &e)
    {
        inst.executa(
            u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_TCE, CGC, ENDERECO, "
            u"BAIRRO, CEP, FONE, FAX, EMAIL_EMPRESA, ADM) "
            u"VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 'D')"_s,
            {e.numero, e.nome, e.tipoTce, e.cgc, e.endereco, e.bairro, e.cep, e.fone, e.fax, e.email});
    }

    void unidade(const Unidade &u)
    {
        // Power and organ are upserted, so units that share them reuse one row and the last call's
        // court codes win. Every organ gets the same name, which UoBas renames for one organ.
        inst.executa(u"UPDATE OR INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES (?, 'PODER', ?) "
                     u"MATCHING (PODER)"_s,
                     {u.poder, u.codigoPoder});
        inst.executa(u"UPDATE OR INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) "
                     u"VALUES (?, ?, 'Secretaria de Educação', ?) MATCHING (PODER, ORGAO)"_s,
                     {u.poder, u.orgao, u.codigoOrgao});
        inst.executa(
            u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODTCE, "
            u"LEI_NUMERO, DT_LEI) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {u.poder, u.orgao, u.unidade, u.codlo(), u.nome, u.codigoUnidade, u.leiNumero, u.dataLei});
        // Regular appropriations (EXTRA 'N') are what put a unit in use by an entity of the run.
        for (int empresa : u.empresas)
            dotacao(empresa, u.poder, u.orgao, u.unidade, u"N"_s);
    }

    void dotacao(int empresa, const QString &poder, const QString &orgao, const QString &unidade,
                 const QString &extra)
    {
        // Takes the next FICHA. Extra 'S' marks an extra-budget appropriation, which the GE.BAS
        // test shows does not count as use.
        inst.executa(u"INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
                     u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                     {proximaFicha++, empresa, extra, poder, orgao, unidade});
    }

    void gestor(const Gestor &g)
    {
        inst.executa(
            u"INSERT INTO TCMCE_GEST (NOME, CPF, INGRESSO, VINCULO, NOMEACAO, "
            u"DT_INICIO, DT_FIM, CARGO, TIPO, CODLO) "
            u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {g.nome, g.cpf, g.ingresso, g.vinculo, g.nomeacao, g.inicio, g.fim, g.cargo, g.tipo, g.codlo});
    }

    void conta(const Conta &c)
    {
        // Agency and account are fixed; CB.BAS writes them as digits padded to 6 and 10 characters
        // ("1234-5" gives 012345, "12.345-6" gives 0000123456). The description goes into RECUR,
        // whose text is the last CB.BAS field.
        inst.executa(
            u"INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, BANCO, "
            u"AGENCIA, CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, RECUR) "
            u"VALUES (?, ?, ?, '001', ?, '1234-5', '12.345-6', ?, ?, ?, ?, ?)"_s,
            {c.conta, c.empresa, c.poder, c.banco, c.abertura, c.saldo, c.tipo, c.balco, c.descricao});
    }

    void contaExtra(int numero, const QString &balco, const QVariant &codigoTribunal,
                    const QString &descricao, int empresa)
    {
        // BALCO_TCE is the court code; XC.BAS logs null or blank values as not mapped.
        inst.executa(u"INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) "
                     u"VALUES (?, ?, ?, ?, ?)"_s,
                     {numero, empresa, balco, codigoTribunal, descricao});
    }
};

// ---------------------------------------------------------------------------
// 101 GE.BAS and 109 OD.BAS

using GeBas = BasTeste;

TEST_F(GeBas, WritesOneLinePerManagerOfTheRunsUnits)
{
    entidade({});
    unidade({});
    gestor({});
    Unidade segunda;
    segunda.unidade = u"02"_s;
    segunda.codigoUnidade = u"13"_s;
    unidade(segunda);
    Gestor patrimonio;
    patrimonio.nome = u"Maria Souza Lima"_s;
    patrimonio.cpf = u"98765432100"_s;
    patrimonio.ingresso = u"2"_s;
    patrimonio.vinculo = u"1"_s;
    patrimonio.nomeacao = u"PORT 7"_s;
    patrimonio.inicio = QDate(2011, 12, 20);
    patrimonio.fim = QDate(2012, 6, 30);
    patrimonio.cargo = u"12"_s;
    patrimonio.tipo = u"2"_s;
    patrimonio.codlo = segunda.codlo();
    gestor(patrimonio);
    // A unit used only by an entity outside the run, and one only by extra-budget rows.
    Unidade alheia;
    alheia.unidade = u"03"_s;
    alheia.codigoUnidade = u"14"_s;
    alheia.empresas = {2};
    unidade(alheia);
    Unidade extra;
    extra.unidade = u"04"_s;
    extra.codigoUnidade = u"15"_s;
    extra.empresas = {};
    unidade(extra);
    dotacao(1, extra.poder, extra.orgao, extra.unidade, u"S"_s);
    for (const QString &codlo : {alheia.codlo(), extra.codlo()}) {
        Gestor g;
        g.codlo = codlo;
        gestor(g);
    }

    // Reference 3 with entity list "1" names the file GE201203.BAS; start 2012-03-05 is written as
    // 20120305 and 201203.
    GeracaoTeste g(inst.banco(), 3, u"1"_s);
    Gera101(g.motor);

    EXPECT_EQ(g.ctx.NomeArquivo, u"GE201203.BAS"_s);
    // Court codes 2 and 3 come out as "02","03" and unit code 12 as a bare number. The CPF loses
    // its punctuation, and the name is upper-cased without accents. A null end date becomes 0, and
    // the last field is 1 for tipo 1 and 0 for tipo 2. The units used only by entity 2 and only by
    // an 'S' appropriation add no line.
    EXPECT_EQ(
        linhasDoArquivo(g),
        QStringList(
            {uR"("101","057",201200,12,"02","03","12345678901","1","2","015/2012",20120305,201203,"JOSE DA SILVA",0,"04",1)"_s,
             uR"("101","057",201200,13,"02","03","98765432100","2","1","PORT 7",20111220,201112,"MARIA SOUZA LIMA",20120630,"12",0)"_s}));
    EXPECT_TRUE(g.erros().isEmpty());
    EXPECT_EQ(g.ctx.StatusArquivo, u"1"_s);
    // A file with rows adds one CdsOficio entry; the empty-file test expects none.
    EXPECT_EQ(g.tabelas.CdsOficio.quantidade(), 1);
}

TEST_F(GeBas, ManagerOfUnitFundedByTwoEntitiesIsListedOnce)
{
    Unidade compartilhada;
    // Entity 1 appears twice and entity 2 once, giving three appropriations for one unit; with
    // both entities in the run the manager must still come out once.
    compartilhada.empresas = {1, 2, 1};
    unidade(compartilhada);
    gestor({});

    GeracaoTeste g(inst.banco(), 3, u"1,2"_s);
    Gera101(g.motor);

    EXPECT_EQ(linhasDoArquivo(g).size(), 1);
}

TEST_F(GeBas, MissingCourtCodesAreLoggedAndStopTheRunAfterTheCompleteFile)
{
    Unidade semCodigos;
    semCodigos.poder = u"02"_s;
    semCodigos.codigoPoder = textoNulo();
    semCodigos.codigoOrgao = u"  "_s;
    semCodigos.codigoUnidade = u" "_s;
    // Null power code plus blank organ and unit codes; the unit added next is fully mapped, so the
    // run has one good line and one faulty line.
    unidade(semCodigos);
    Gestor ana;
    ana.nome = u"Ana Maria Costa"_s;
    ana.cpf = u"111.222.333-44"_s;
    ana.ingresso = u"1"_s;
    ana.vinculo = u"1"_s;
    ana.nomeacao = u"001/2012"_s;
    ana.inicio = QDate(2012, 1, 2);
    ana.cargo = u"1"_s;
    ana.codlo = semCodigos.codlo();
    gestor(ana);
    unidade({});
    gestor({});

    GeracaoTeste g(inst.banco(), 3, u"1"_s);
    // The generator writes every line before throwing GeracaoAbandonada, sets Cancelado and leaves
    // status 0.
    EXPECT_THROW(Gera101(g.motor), GeracaoAbandonada);

    EXPECT_TRUE(g.ctx.Cancelado);
    EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
    // The missing codes come out as an empty unit code and "00" for the other two; the good line
    // is unaffected.
    EXPECT_EQ(
        linhasDoArquivo(g),
        QStringList(
            {uR"("101","057",201200,,"00","00","11122233344","1","1","001/2012",20120102,201201,"ANA MARIA COSTA",0,"01",1)"_s,
             uR"("101","057",201200,12,"02","03","12345678901","1","2","015/2012",20120305,201203,"JOSE DA SILVA",0,"04",1)"_s}));
    // Each missing code is logged once and numbered by its column in the line: 4 managing unit, 5
    // organ, 6 budget unit.
    EXPECT_EQ(g.erros(), QStringList({u"4|CÓDIGO DA UNIDADE GESTORA|O CÓDIGO DA UNIDADE GESTORA PRECISA SER "
                                      u"PARAMETRIZADO|CAMPO VAZIO|INFORME NO MENU TABELAS > CÓDIGO UNIDADE "
                                      u"GESTORA "_s,
                                      u"5|CÓDIGO DO ORGÃO|O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO|CAMPO "
                                      u"VAZIO|INFORME NO MENU TABELAS > CÓDIGO ORGÃOS "_s,
                                      u"6|CÓDIGO DA UNIDADE ORÇAMENTÁRIA|O CÓDIGO DA UNIDADE ORÇAMENTÁRIA "
                                      u"PRECISA SER PARAMETRIZADO|CAMPO VAZIO|INFORME NO MENU TABELAS > "
                                      u"CÓDIGO UNIDADE ORÇAMENTÁRIA "_s}));
    // The file still counts in CdsOficio even though the run is abandoned.
    EXPECT_EQ(g.tabelas.CdsOficio.quantidade(), 1);
}

TEST_F(GeBas, MissingAppointmentAndShortNameAreLoggedWithoutStopping)
{
    unidade({});
    Gestor g0;
    g0.nome = u"Ana"_s;
    g0.nomeacao = textoNulo();
    gestor(g0);

    GeracaoTeste g(inst.banco(), 3, u"1"_s);
    Gera101(g.motor);

    // A missing appointment is written as "" and a three-letter name is logged; status drops to 0
    // but the run goes on.
    EXPECT_FALSE(g.ctx.Cancelado);
    EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
    EXPECT_EQ(
        linhasDoArquivo(g),
        QStringList(
            {uR"("101","057",201200,12,"02","03","12345678901","1","2","",20120305,201203,"ANA",0,"04",1)"_s}));
    // The appointment error identifies the manager by the CPF as stored, punctuation included.
    EXPECT_EQ(g.erros(), QStringList({u"10|NOMEAÇÃO OU POSSE|O NUMERO DO EXPEDIENTE DE NOMEAÇÃO OU POSSE DO "
                                      u"CPF 123.456.789-01 NÃO FOI INFORMADO|CAMPO VAZIO|INFORME NO MENU "
                                      u"CADASTRO > GESTORES E ORDENADORES"_s,
                                      entradaTamanho(13, u"NOME DO GESTOR"_s, u"Ana"_s)}));
}

using OdBas = BasTeste;

TEST_F(OdBas, ListsOnlyExpenseAuthorisers)
{
    Unidade zeros;
    // Court unit code "012" is written as 12, a whole number.
    zeros.codigoUnidade = u"012"_s;
    unidade(zeros);
    gestor({});
    Gestor patrimonio;
    patrimonio.nome = u"Maria Souza Lima"_s;
    patrimonio.tipo = u"2"_s;
    gestor(patrimonio);

    GeracaoTeste g(inst.banco(), 3, u"1"_s);
    // OD.BAS repeats the start date as field 7 and has no final kind field; the tipo 2 manager is
    // left out.
    Gera109(g.motor);

    EXPECT_EQ(g.ctx.NomeArquivo, u"OD201203.BAS"_s);
    EXPECT_EQ(
        linhasDoArquivo(g),
        QStringList(
            {uR"("109","057",201200,12,"02","03",20120305,"12345678901","1","2","015/2012",20120305,201203,"JOSE DA SILVA",0,"04")"_s}));
    EXPECT_TRUE(g.erros().isEmpty());
    EXPECT_EQ(g.tabelas.CdsOficio.quantidade(), 1);
}

TEST_F(OdBas, ShortNameIsLogged)
{
    unidade({});
    Gestor curto;
    curto.nome = u"Ana"_s;
    gestor(curto);

    GeracaoTeste g(inst.banco(), 3, u"1"_s);
    Gera109(g.motor);

    // In OD.BAS the name is column 14, one later than in GE.BAS.
    EXPECT_EQ(g.erros(), QStringList({entradaTamanho(14, u"NOME DO ORDENADOR"_s, u"Ana"_s)}));
    EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
}

// ---------------------------------------------------------------------------
// Files without rows: obligatory files are an error, the others "no information".

using BasSemRegistros = BasTeste;

TEST_F(BasSemRegistros, ObligatoryFilesLogTheirAbsenceOthersHaveNoInformation)
{
    const QString ausente = u"0|ARQUIVO OBRIGATÓRIO|ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE "
                            u"NESTA GERAÇÃO.|SEM REGISTRO|VERIFIQUE O CADASTRO DOS %1 PARA ESTA "
                            u"ENTIDADE NO MENU \"CADASTRO > GESTORES E ORDENADORES\" DESTE "
                            u"SISTEMA."_s;
    struct Caso {
        Gerador gera;
        QString status;
        QStringList erros;
    };
    // GE.BAS and OD.BAS are obligatory: with no rows they log their absence and keep status 0.
    // CB.BAS and UG.BAS get status 3 with no error.
    const Caso casos[] = {
        {Gera101, u"0"_s, {ausente.arg(u"GESTORES"_s)}},
        {Gera109, u"0"_s, {ausente.arg(u"ORDENADORES"_s)}},
        {Gera106, u"3"_s, {}},
        {Gera108, u"3"_s, {}},
    };
    // An authoriser whose unit is used by no entity of the run.
    Unidade alheia;
    // The only manager's unit is funded by entity 2 alone, and there are no accounts, so no
    // generator finds a row for entity 1.
    alheia.empresas = {2};
    unidade(alheia);
    gestor({});

    for (const Caso &caso : casos) {
        // A fresh GeracaoTeste per case keeps one generator's errors and status out of the next.
        GeracaoTeste g(inst.banco(), 3, u"1"_s);
        caso.gera(g.motor);
        SCOPED_TRACE(g.ctx.NomeArquivo.toStdString());
        EXPECT_EQ(g.ctx.StatusArquivo, caso.status);
        EXPECT_EQ(g.erros(), caso.erros);
        EXPECT_TRUE(linhasDoArquivo(g).isEmpty());
        EXPECT_EQ(g.tabelas.CdsOficio.quantidade(), 0);
    }
}

// ---------------------------------------------------------------------------
// 103 OR.BAS and 104 UO.BAS

using OrBas = BasTeste;

TEST_F(OrBas, WritesEachPowerAndTheConsolidatedRow)
{
    entidade({});
    unidade({});

    // Reference 0 still names the file for month 01: OR201201.BAS.
    GeracaoTeste g(inst.banco(), 0, u"1"_s);
    Gera103(g.motor);

    EXPECT_EQ(g.ctx.NomeArquivo, u"OR201201.BAS"_s);
    // The address joins street and district with the comma dropped; CEP and phone keep digits
    // only, so "(88)3611-1234" is padded to 11 as 08836111234. The AA row carries the client's
    // name and CGC with the same contact fields.
    EXPECT_EQ(
        linhasDoArquivo(g),
        QStringList(
            {uR"("103","057",201200,"02","01","PREFEITURA MUNICIPAL DE EXEMPLO","07123456000178","RUA A 10 CENTRO","62000000","08836111234","00000000000","PM@EXEMPLO.CE.GOV.BR")"_s,
             uR"("103","057",201200,"AA","00","MUNICIPIO DE EXEMPLO","07123456000178","RUA A 10 CENTRO","62000000","08836111234","00000000000","PM@EXEMPLO.CE.GOV.BR")"_s}));
    EXPECT_TRUE(g.erros().isEmpty());
    EXPECT_EQ(g.tabelas.CdsOficio.quantidade(), 1);
}

TEST_F(OrBas, MissingRegistrationDataIsLoggedPerOrgan)
{
    // A null district makes the whole address null, here and in the consolidated row.
    Entidade incompleta;
    incompleta.nome = u"Pref"_s;
    incompleta.cgc = u"./-"_s;
    incompleta.bairro = textoNulo();
    incompleta.cep = u"-"_s;
    entidade(incompleta);
    unidade({});

    GeracaoTeste g(inst.banco(), 0, u"1"_s);
    Gera103(g.motor);

    const QStringList linhas = linhasDoArquivo(g);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(
        linhas[0],
        uR"("103","057",201200,"02","01","PREF","","","","08836111234","00000000000","PM@EXEMPLO.CE.GOV.BR")"_s);
    // Each organ is named as court power code and entity name, and the consolidated row as AA with
    // the client's name. Its CNPJ is not logged because the client row has one. A null district
    // also yields the short-address entries, spelled ENDERECO.
    const QString solucao = u"|CAMPO VAZIO|INFORME NO MENU CADASTROS > DADOS DO ORGÃO (OR.BAS - 103)"_s;
    EXPECT_EQ(
        g.erros(),
        QStringList({u"7|NUMERO CNPJ DO ORGÃO|O CNPJ DO ORGÃO \"2-Pref\" PRECISA SER INFORMADO"_s + solucao,
                     u"8|ENDEREÇO DO ORGÃO|O ENDEREÇO DO ORGÃO \"2-Pref\" PRECISA SER INFORMADO"_s + solucao,
                     u"9|CEP DO ORGÃO|O CEP DO ORGÃO \"2-Pref\" PRECISA SER INFORMADO"_s + solucao,
                     entradaTamanho(6, u"NOME DO ORGÃO"_s, u"Pref"_s),
                     u"8|ENDERECO DO ORGÃO|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO "
                     u"(5 CARACTER).|CAMPO COM TAMANHO INVÁLIDO|"_s,
                     u"8|ENDEREÇO DO ORGÃO|O ENDEREÇO DO ORGÃO \"AA-Município de Exemplo\" "
                     u"PRECISA SER INFORMADO"_s +
                         solucao,
                     u"9|CEP DO ORGÃO|O CEP DO ORGÃO \"AA-Município de Exemplo\" PRECISA SER "
                     u"INFORMADO"_s +
                         solucao,
                     u"8|ENDERECO DO ORGÃO|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO "
                     u"(5 CARACTER).|CAMPO COM TAMANHO INVÁLIDO|"_s}));
    EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
}

using UoBas = BasTeste;

TEST_F(UoBas, WritesEachOrganAndTheConsolidatedRow)
{
    entidade({});
    unidade({});
    Unidade curta;
    curta.orgao = u"002"_s;
    curta.codigoOrgao = u"123"_s; // longer than the field: the first characters stay
    unidade(curta);
    inst.executa(u"UPDATE TABORGAO SET NOME = 'Obra' WHERE ORGAO = '002'"_s);

    GeracaoTeste g(inst.banco(), 0, u"1"_s);
    Gera104(g.motor);

    EXPECT_EQ(g.ctx.NomeArquivo, u"UO201201.BAS"_s);
    // Organ code "123" is cut to "12". Each organ gets its own row, and the consolidated AA row
    // comes last.
    EXPECT_EQ(linhasDoArquivo(g),
              QStringList({uR"("104","057",201200,"02","12","01","OBRA","D")"_s,
                           uR"("104","057",201200,"02","03","01","SECRETARIA DE EDUCACAO","D")"_s,
                           uR"("104","057",201200,"AA","AA","00","MUNICIPIO DE EXEMPLO","D")"_s}));
    // Only "Obra" is under five characters; the AA row's name is long enough.
    EXPECT_EQ(g.erros(), QStringList({entradaTamanho(7, u"NOME DA UNIDADE ORÇAMENTÁRIA"_s, u"Obra"_s)}));
}

TEST(BasConsolidado, OrgansAndBudgetUnitsAlwaysCarryTheConsolidatedRow)
{
    InstalacaoTeste inst;
    inst.executa(u"INSERT INTO CADCLI (CGC, MEXER, CLNT1) VALUES ('1', '2012', 'MUNICIPIO')"_s);
    // Entity 7 has no row, yet OR.BAS and UO.BAS each still write the AA row alone, so their
    // status is never 3.
    for (Gerador gera : {Gera103, Gera104}) {
        GeracaoTeste g(inst.banco(), 0, u"7"_s);
        gera(g.motor);
        SCOPED_TRACE(g.ctx.NomeArquivo.toStdString());
        const QStringList linhas = linhasDoArquivo(g);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(campo(linhas[0], 4), u"\"AA\""_s);
        EXPECT_NE(g.ctx.StatusArquivo, u"3"_s);
    }
}

// ---------------------------------------------------------------------------
// 106 CB.BAS

using CbBas = BasTeste;

TEST_F(CbBas, WritesEachAccountWithOpeningBalance)
{
    unidade({});
    Conta c;
    c.conta = u"1"_s;
    c.descricao = u"Caixa Educação"_s;
    conta(c);

    GeracaoTeste g(inst.banco(), 1, u"1"_s);
    Gera106(g.motor);

    EXPECT_EQ(g.ctx.NomeArquivo, u"CB201201.BAS"_s);
    // Bank "1" becomes "0001", followed by month 201201, opening 20120110, the balance, kind 1 and
    // subkind "12" from resource ED.
    EXPECT_EQ(
        linhasDoArquivo(g),
        QStringList(
            {uR"("106","057",201200,"02","03","0001","012345","0000123456",201201,20120110,1500.50,1,"12","CAIXA EDUCACAO")"_s}));
    EXPECT_TRUE(g.erros().isEmpty());
    EXPECT_EQ(g.tabelas.CdsOficio.quantidade(), 1);
}

TEST_F(CbBas, LaterMonthsListOnlyAccountsOpenedInTheMonth)
{
    unidade({});
    struct Aberta {
        const char16_t *descricao;
        QDate abertura;
        double saldo;
        const char16_t *banco;
        int empresa;
    };
    // The bank "000" account, the zero-balance account and the entity 2 account are left out in
    // every month; the other three differ only by opening month.
    const Aberta abertas[] = {
        {u"JANEIRO", QDate(2012, 1, 10), 100, u"001", 1},
        {u"MARCO", QDate(2012, 3, 15), 100, u"001", 1},
        {u"ABRIL", QDate(2012, 4, 1), 100, u"001", 1},
        {u"CAIXA MARCO", QDate(2012, 3, 20), 100, u"000", 1},
        {u"SEM SALDO", QDate(2012, 3, 21), 0, u"001", 1},
        {u"OUTRA ENTIDADE", QDate(2012, 3, 10), 100, u"001", 2},
    };
    int numero = 0;
    for (const Aberta &a : abertas) {
        Conta c;
        c.conta = QString::number(++numero);
        c.descricao = QString::fromUtf16(a.descricao);
        c.abertura = a.abertura;
        c.saldo = a.saldo;
        c.banco = QString::fromUtf16(a.banco);
        c.empresa = a.empresa;
        conta(c);
    }

    struct Caso {
        int referencia;
        QStringList contas;
        QString filtro;
    };
    const QStringList todas = {u"\"ABRIL\""_s, u"\"JANEIRO\""_s, u"\"MARCO\""_s};
    // References 0 and 1 list every account regardless of date and leave FiltroExtra empty. Later
    // months add that month's DTLAN range, so 4 gives 01.04.2012 to 30.04.2012.
    const Caso casos[] = {
        {0, todas, {}},
        {1, todas, {}},
        {3, {u"\"MARCO\""_s}, u" AND (C.DTLAN >= '01.03.2012' AND C.DTLAN <= '31.03.2012') "_s},
        {4, {u"\"ABRIL\""_s}, u" AND (C.DTLAN >= '01.04.2012' AND C.DTLAN <= '30.04.2012') "_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.referencia);
        GeracaoTeste g(inst.banco(), caso.referencia, u"1"_s);
        Gera106(g.motor);
        QStringList contas;
        for (const QString &linha : linhasDoArquivo(g))
            contas << campo(linha, 14);
        EXPECT_EQ(ordenadas(contas), caso.contas);
        EXPECT_EQ(g.ctx.FiltroExtra, caso.filtro);
    }
}

TEST_F(CbBas, AccountKindAndSubkindFollowLedgerAccountAndResourceKind)
{
    unidade({});
    struct Caso {
        const char16_t *balco;
        const char16_t *tipo; // nullptr: null in the database
        const char16_t *tipoConta;
        const char16_t *subtipo;
    };
    // In these cases, ledgers 3121 and 312110101 give kind 1, with subkind 12 for ED to TE, 10 for
    // SD and SA, 09 for PR and AA, and 00 for other or null kinds. Ledgers 111110101 and 312010101
    // give kind 2 with an empty subkind.
    const Caso casos[] = {
        {u"312110101", u"ED", u"1", u"\"12\""}, {u"312110101", u"EA", u"1", u"\"12\""},
        {u"312110101", u"FU", u"1", u"\"12\""}, {u"312110101", u"FA", u"1", u"\"12\""},
        {u"312110101", u"QE", u"1", u"\"12\""}, {u"312110101", u"CE", u"1", u"\"12\""},
        {u"312110101", u"DD", u"1", u"\"12\""}, {u"312110101", u"TE", u"1", u"\"12\""},
        {u"312110101", u"SD", u"1", u"\"10\""}, {u"3121", u"SA", u"1", u"\"10\""},
        {u"312110101", u"PR", u"1", u"\"09\""}, {u"312110101", u"AA", u"1", u"\"09\""},
        {u"312110101", u"XX", u"1", u"\"00\""}, {u"312110101", nullptr, u"1", u"\"00\""},
        {u"111110101", u"ED", u"2", u"\"\""},   {u"312010101", u"SD", u"2", u"\"\""},
    };
    int numero = 0;
    for (const Caso &caso : casos) {
        Conta c;
        c.conta = QString::number(++numero);
        c.descricao = u"CASO %1"_s.arg(numero);
        c.balco = QString::fromUtf16(caso.balco);
        c.tipo = caso.tipo ? QVariant(QString::fromUtf16(caso.tipo)) : textoNulo();
        conta(c);
    }

    GeracaoTeste g(inst.banco(), 1, u"1"_s);
    Gera106(g.motor);

    QMap<QString, QString> tipoPorConta;
    for (const QString &linha : linhasDoArquivo(g))
        tipoPorConta[campo(linha, 14)] = campo(linha, 12) + u' ' + campo(linha, 13);
    // One line per account shows that no kind filters an account out.
    ASSERT_EQ(tipoPorConta.size(), int(std::size(casos)));
    numero = 0;
    for (const Caso &caso : casos) {
        const QString chave = u"\"CASO %1\""_s.arg(++numero);
        EXPECT_EQ(tipoPorConta.value(chave),
                  QString::fromUtf16(caso.tipoConta) + u' ' + QString::fromUtf16(caso.subtipo))
            << chave.toStdString();
    }
}

TEST_F(CbBas, UnmappedPowerIsLoggedWithoutStopping)
{
    // With a null court power, organ and unit are written "00" and logged as columns 5 and 6. The
    // messages point to the accounts menu, and the run is not cancelled.
    Conta c;
    c.conta = u"1"_s;
    c.descricao = u"Caixa Geral"_s;
    c.poder = textoNulo();
    conta(c);

    GeracaoTeste g(inst.banco(), 1, u"1"_s);
    Gera106(g.motor);

    EXPECT_FALSE(g.ctx.Cancelado);
    EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
    EXPECT_EQ(
        linhasDoArquivo(g),
        QStringList(
            {uR"("106","057",201200,"00","00","0001","012345","0000123456",201201,20120110,1500.50,1,"12","CAIXA GERAL")"_s}));
    EXPECT_EQ(g.erros(), QStringList({u"5|CÓDIGO DO ORGÃO|O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO|CAMPO "
                                      u"VAZIO|INFORME NO MENU TABELAS > UO PARA CONTAS "_s,
                                      u"6|CÓDIGO DA UNIDADE ORÇAMENTÁRIA|O CÓDIGO DA UNIDADE ORÇAMENTÁRIA "
                                      u"PRECISA SER PARAMETRIZADO|CAMPO VAZIO|INFORME NO MENU TABELAS > UO "
                                      u"PARA CONTAS"_s}));
}

// ---------------------------------------------------------------------------
// 107 XC.BAS

using XcBas = BasTeste;

TEST_F(XcBas, ListsEveryExtraBudgetAccountWhateverTheEntities)
{
    // Entries of entity 2 are listed in a run for entity 1, since XC.BAS ignores the entity
    // filter.
    contaExtra(1, u"21101"_s, u"1001"_s, u"Consignações INSS"_s, 1);
    contaExtra(2, u"21102"_s, textoNulo(), u"Pensão Alimentícia"_s, 2);
    contaExtra(3, u"21103"_s, u"1234567890"_s, u"Depósitos Judiciais"_s, 2);
    contaExtra(4, u"21104"_s, u"  "_s, u"Fiança"_s, 2);

    GeracaoTeste g(inst.banco(), 3, u"1"_s);
    Gera107(g.motor);

    EXPECT_EQ(g.ctx.NomeArquivo, u"XC201203.BAS"_s);
    // The court code is written as nine digits: 1001 becomes 000001001, 1234567890 keeps its first
    // nine, and null or blank gives 000000000. Each balance is 0.00.
    EXPECT_EQ(ordenadas(linhasDoArquivo(g)),
              QStringList({uR"("107","057",201200,000000000,201203,"FIANCA",0.00)"_s,
                           uR"("107","057",201200,000000000,201203,"PENSAO ALIMENTICIA",0.00)"_s,
                           uR"("107","057",201200,000001001,201203,"CONSIGNACOES INSS",0.00)"_s,
                           uR"("107","057",201200,123456789,201203,"DEPOSITOS JUDICIAIS",0.00)"_s}));
    const QString naoParametrizada =
        u"|A CONTA NÃO FOI PARAMETRIZADA.|CAMPO VAZIO|PARAMETRIZE PELO MENU TABELAS > CÓD. "
        u"EXTRA. ORÇAM."_s;
    // Only the null and blank codes are logged, named by BALCO and description; the ten-digit code
    // is not.
    EXPECT_EQ(ordenadas(g.erros()), QStringList({u"8|BALCO: 21102-Pensão Alimentícia"_s + naoParametrizada,
                                                 u"8|BALCO: 21104-Fiança"_s + naoParametrizada}));
    EXPECT_EQ(g.ctx.StatusArquivo, u"0"_s);
}

// ---------------------------------------------------------------------------
// 108 UG.BAS

using UgBas = BasTeste;

TEST_F(UgBas, WritesEachManagingUnitWithItsCreatingLaw)
{
    Unidade fundo;
    fundo.codigoUnidade = u"007"_s;
    fundo.nome = u"Fundo Municipal de Saúde"_s;
    unidade(fundo);
    Unidade gabinete;
    gabinete.unidade = u"02"_s;
    gabinete.codigoUnidade = u"13"_s;
    gabinete.nome = u"Gabinete do Prefeito"_s;
    gabinete.leiNumero = QVariant(QMetaType::fromType<int>());
    gabinete.dataLei = dataNula();
    unidade(gabinete);

    struct Caso {
        int responsavel;
        QStringList linhas;
    };
    // Code "007" is written as 7. Law 12 of 2005 gives "012/2005", and null law and date give
    // "000/0000". Fields 7, 8 and 10 hold January 2012 although the reference is 3.
    const Caso casos[] = {
        {0,
         {uR"("108","057",201200,7,"02","03",20120101,201201,"FUNDO MUNICIPAL DE SAUDE",20120101,"012/2005")"_s,
          uR"("108","057",201200,13,"02","03",20120101,201201,"GABINETE DO PREFEITO",20120101,"000/0000")"_s}},
        // The municipal chamber reports every unit as 99.
        {1,
         {uR"("108","057",201200,99,"02","03",20120101,201201,"FUNDO MUNICIPAL DE SAUDE",20120101,"012/2005")"_s,
          uR"("108","057",201200,99,"02","03",20120101,201201,"GABINETE DO PREFEITO",20120101,"000/0000")"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.responsavel);
        // The fourth argument sets the responsavel index for the run.
        GeracaoTeste g(inst.banco(), 3, u"1"_s, caso.responsavel);
        Gera108(g.motor);
        EXPECT_EQ(g.ctx.NomeArquivo, u"UG201203.BAS"_s);
        EXPECT_EQ(linhasDoArquivo(g), caso.linhas);
        EXPECT_TRUE(g.erros().isEmpty());
    }
}

TEST_F(UgBas, ShortNameIsLogged)
{
    Unidade curta;
    curta.nome = u"FMS"_s;
    unidade(curta);

    GeracaoTeste g(inst.banco(), 3, u"1"_s);
    Gera108(g.motor);

    // In UG.BAS the name is column 9.
    EXPECT_EQ(g.erros(), QStringList({entradaTamanho(9, u"NOME DA UNIDADE GESTORA"_s, u"FMS"_s)}));
}

// Managing-unit code read as a whole number by UG.BAS and OD.BAS; anything else is
// written as read and logged.
TEST_F(UgBas, ManagingUnitCodeIsWrittenAsWholeNumberOrLogged)
{
    struct Caso {
        QVariant codigo;
        QString campo4;
        QString valorNoLog; // empty: nothing logged
    };
    // Leading zeros and spaces are dropped ("0012" gives 12, " 7" gives 7, "000" gives 0). "7A" is
    // written as is and logged with its value, while null is written empty and logged as CAMPO
    // VAZIO.
    const Caso casos[] = {
        {u"0012"_s, u"12"_s, {}},
        {u"000"_s, u"0"_s, {}},
        {u" 7"_s, u"7"_s, {}},
        {u"7A"_s, u"7A"_s, u"7A"_s},
        {textoNulo(), u""_s, u"CAMPO VAZIO"_s},
    };
    int numero = 0;
    for (const Caso &caso : casos) {
        Unidade u;
        // A new unit number per case gives each case its own codlo and manager.
        u.unidade = QString::number(++numero);
        u.codigoUnidade = caso.codigo;
        unidade(u);
        Gestor ordenador;
        ordenador.codlo = u.codlo();
        gestor(ordenador);
        // UG.BAS and OD.BAS both hold the managing-unit code in field 4, so one check covers both.
        for (Gerador gera : {Gera108, Gera109}) {
            GeracaoTeste g(inst.banco(), 3, u"1"_s);
            gera(g.motor);
            SCOPED_TRACE(g.ctx.NomeArquivo.toStdString() + " " + caso.codigo.toString().toStdString());
            const QStringList linhas = linhasDoArquivo(g);
            ASSERT_EQ(linhas.size(), 1);
            EXPECT_EQ(campo(linhas[0], 4), caso.campo4);
            const QStringList esperados =
                caso.valorNoLog.isEmpty()
                    ? QStringList()
                    : QStringList({u"4|CÓDIGO DA UNIDADE GESTORA|O CÓDIGO DA UNIDADE GESTORA PRECISA "
                                   u"SER PARAMETRIZADO|"_s +
                                   caso.valorNoLog +
                                   u"|INFORME NO MENU TABELAS > CÓDIGO UNIDADE GESTORA "_s});
            EXPECT_EQ(g.erros(), esperados);
        }
        // Dropping every appropriation leaves the earlier units and managers unused by entity 1,
        // so the next case's run finds exactly one line.
        inst.executa(u"DELETE FROM DESDIS"_s);
    }
}

} // namespace
} // namespace tcmce
