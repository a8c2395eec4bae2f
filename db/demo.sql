-- Demo data: the fictional municipality of São Bento do Sertão (Ceará), fiscal year 2012.
--
-- Three entities: 1 the city hall, 2 the municipal chamber, 3 the municipal health fund.
-- Every name, CNPJ and CPF here is invented.
--
-- A few rows are wrong on purpose, so that a demo run shows the error log at work without
-- stopping (look for "Deliberate fault"):
--   GE.BAS  a manager without the number of his appointment act
--   OR.BAS  the health fund has no CNPJ
--   CB.BAS  a bank account whose organ has no court code
--   XC.BAS  an extra-budget account not yet related to the court's code
--   PG.ORC  a programme whose name is shorter than five characters
-- Every unit, organ and power that has a manager keeps its court code: a missing one there
-- would stop the run after GE.BAS.


-- ===========================================================================================
-- Installation and entities
-- ===========================================================================================

INSERT INTO CADCLI
    (CGC,                  MEXER,  CLNT1,
     CID,                  PRE,
     ENDERE,
     TCECE_REC, BLOQBANCO)
VALUES
    ('07.512.345/0001-10', '2012', 'PREFEITURA MUNICIPAL DE SÃO BENTO DO SERTÃO',
     'São Bento do Sertão', 'José Wellington Araújo Bezerra',
     'Praça Padre Cícero, 100 - Centro - CEP 63570-000 - São Bento do Sertão - CE',
     '02001',   'N');

-- TIPO_TCE 1 (mayor's office) marks the entity whose address stands for the municipality.
INSERT INTO TABEMPRESA
    (EMPRESA, NOME,                                          TIPO, PODER, CODMUNTCE, TIPO_TCE,
     CGC,                  ENDERECO,                   BAIRRO,     CEP,
     FONE,            FAX,             EMAIL_EMPRESA,                          ADM)
VALUES
    (1,       'Prefeitura Municipal de São Bento do Sertão',  1,    '02',  57,        1,
     '07.512.345/0001-10', 'Praça Padre Cícero, 100',  'Centro',   '63570-000',
     '(88)3555-1200', '(88)3555-1201', 'prefeitura@saobentodosertao.ce.gov.br', 'D');

INSERT INTO TABEMPRESA
    (EMPRESA, NOME,                                          TIPO, PODER, CODMUNTCE, TIPO_TCE,
     CGC,                  ENDERECO,                   BAIRRO,     CEP,
     FONE,            FAX,             EMAIL_EMPRESA,                          ADM)
VALUES
    (2,       'Câmara Municipal de São Bento do Sertão',      2,    '01',  57,        2,
     '12.345.678/0001-90', 'Rua José de Alencar, 250', 'Centro',   '63570-000',
     '(88)3555-1300', '(88)3555-1301', 'camara@saobentodosertao.ce.leg.br',    'D');

-- Deliberate fault: the fund's CNPJ was never filled in (OR.BAS logs it).
INSERT INTO TABEMPRESA
    (EMPRESA, NOME,                                          TIPO, PODER, CODMUNTCE, TIPO_TCE,
     CGC,                  ENDERECO,                   BAIRRO,     CEP,
     FONE,            FAX,             EMAIL_EMPRESA,                          ADM)
VALUES
    (3,       'Fundo Municipal de Saúde de São Bento do Sertão', 3, '05',  57,        4,
     NULL,                 'Rua Dr. João Tomé, 45',    'São José', '63570-000',
     '(88)3555-1400', NULL,            'saude@saobentodosertao.ce.gov.br',     'D');


-- ===========================================================================================
-- Organisational structure with the court's codes
-- ===========================================================================================

INSERT INTO TABPODER (PODER, NOME,                                      CODTCE)
              VALUES ('01',  'Câmara Municipal',                        '01');
INSERT INTO TABPODER (PODER, NOME,                                      CODTCE)
              VALUES ('02',  'Gabinete do Prefeito',                    '02');
INSERT INTO TABPODER (PODER, NOME,                                      CODTCE)
              VALUES ('03',  'Secretaria de Administração e Finanças',  '03');
INSERT INTO TABPODER (PODER, NOME,                                      CODTCE)
              VALUES ('04',  'Secretaria de Educação',                  '04');
INSERT INTO TABPODER (PODER, NOME,                                      CODTCE)
              VALUES ('05',  'Secretaria de Saúde',                     '05');
INSERT INTO TABPODER (PODER, NOME,                                      CODTCE)
              VALUES ('06',  'Secretaria de Obras e Serviços Urbanos',  '06');

INSERT INTO TABORGAO (PODER, ORGAO, NOME,                                              CODTCE)
              VALUES ('01',  '01',  'Câmara Municipal de São Bento do Sertão',        '01');
INSERT INTO TABORGAO (PODER, ORGAO, NOME,                                              CODTCE)
              VALUES ('02',  '01',  'Gabinete do Prefeito',                           '01');
INSERT INTO TABORGAO (PODER, ORGAO, NOME,                                              CODTCE)
              VALUES ('03',  '01',  'Secretaria de Administração e Finanças',         '01');
INSERT INTO TABORGAO (PODER, ORGAO, NOME,                                              CODTCE)
              VALUES ('04',  '01',  'Secretaria de Educação',                         '01');
INSERT INTO TABORGAO (PODER, ORGAO, NOME,                                              CODTCE)
              VALUES ('04',  '02',  'Fundo de Manutenção da Educação Básica - FUNDEB', '02');
INSERT INTO TABORGAO (PODER, ORGAO, NOME,                                              CODTCE)
              VALUES ('05',  '01',  'Fundo Municipal de Saúde',                       '01');
-- Deliberate fault: an organ without appropriations whose court code was never filled in;
-- only a bank account points to it (CB.BAS logs it).
INSERT INTO TABORGAO (PODER, ORGAO, NOME,                                              CODTCE)
              VALUES ('06',  '01',  'Secretaria de Obras e Serviços Urbanos',         NULL);

INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO,    CODTCE, LEI_NUMERO, DT_LEI,
                        NOME)
                VALUES ('01',  '01',  '01',    '010101', '1',    12,         '1991-04-10',
                        'Câmara Municipal de São Bento do Sertão');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO,    CODTCE, LEI_NUMERO, DT_LEI,
                        NOME)
                VALUES ('02',  '01',  '01',    '020101', '2',    13,         '1991-04-10',
                        'Gabinete do Prefeito');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO,    CODTCE, LEI_NUMERO, DT_LEI,
                        NOME)
                VALUES ('03',  '01',  '01',    '030101', '3',    45,         '1997-02-03',
                        'Secretaria de Administração e Finanças');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO,    CODTCE, LEI_NUMERO, DT_LEI,
                        NOME)
                VALUES ('04',  '01',  '01',    '040101', '4',    45,         '1997-02-03',
                        'Secretaria de Educação');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO,    CODTCE, LEI_NUMERO, DT_LEI,
                        NOME)
                VALUES ('04',  '02',  '01',    '040201', '5',    102,        '2007-03-15',
                        'Fundo de Manutenção e Desenvolvimento da Educação Básica');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO,    CODTCE, LEI_NUMERO, DT_LEI,
                        NOME)
                VALUES ('05',  '01',  '01',    '050101', '6',    78,         '2001-06-20',
                        'Fundo Municipal de Saúde');


-- ===========================================================================================
-- Budget classifications
-- ===========================================================================================

INSERT INTO TABCATEC (CATEC,          NOME)
              VALUES ('3.1.90.11.00', 'Vencimentos e Vantagens Fixas - Pessoal Civil');
INSERT INTO TABCATEC (CATEC,          NOME)
              VALUES ('3.1.90.13.00', 'Obrigações Patronais');
INSERT INTO TABCATEC (CATEC,          NOME)
              VALUES ('3.3.90.30.00', 'Material de Consumo');
INSERT INTO TABCATEC (CATEC,          NOME)
              VALUES ('3.3.90.36.00', 'Outros Serviços de Terceiros - Pessoa Física');
INSERT INTO TABCATEC (CATEC,          NOME)
              VALUES ('3.3.90.39.00', 'Outros Serviços de Terceiros - Pessoa Jurídica');
INSERT INTO TABCATEC (CATEC,          NOME)
              VALUES ('4.4.90.51.00', 'Obras e Instalações');
INSERT INTO TABCATEC (CATEC,          NOME)
              VALUES ('4.4.90.52.00', 'Equipamentos e Material Permanente');

INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'Processo Legislativo Municipal');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', 'Gestão Político-Administrativa');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0003', 'Educação Básica de Qualidade');
-- Deliberate fault: a name shorter than five characters (PG.ORC logs it).
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0004', 'ADM');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0005', 'Saúde da Família');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0006', 'Valorização dos Profissionais da Educação');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0007', 'Saneamento Básico Rural');

-- Kind 1 is a project, kind 2 an activity. Without an indicator the name describes it.
INSERT INTO TABPROJATIV (PROJATIV, NOME,
                         INDICADOR)
                 VALUES ('1001',   'Construção e Reforma de Escolas',
                         'Escolas da rede municipal construídas ou reformadas');
INSERT INTO TABPROJATIV (PROJATIV, NOME,
                         INDICADOR)
                 VALUES ('1002',   'Aquisição de Ambulância e Equipamentos Hospitalares',
                         'Unidades de saúde equipadas e ambulância em operação');
INSERT INTO TABPROJATIV (PROJATIV, NOME,
                         INDICADOR)
                 VALUES ('2001',   'Manutenção das Atividades Legislativas',
                         'Sessões legislativas realizadas');
INSERT INTO TABPROJATIV (PROJATIV, NOME,
                         INDICADOR)
                 VALUES ('2002',   'Manutenção do Gabinete do Prefeito',
                         NULL);
INSERT INTO TABPROJATIV (PROJATIV, NOME,
                         INDICADOR)
                 VALUES ('2003',   'Manutenção da Secretaria de Administração e Finanças',
                         'Serviços administrativos e financeiros mantidos');
INSERT INTO TABPROJATIV (PROJATIV, NOME,
                         INDICADOR)
                 VALUES ('2004',   'Manutenção do Ensino Fundamental',
                         'Alunos matriculados no ensino fundamental');
INSERT INTO TABPROJATIV (PROJATIV, NOME,
                         INDICADOR)
                 VALUES ('2005',   'Remuneração dos Profissionais do Magistério - FUNDEB',
                         'Professores em efetivo exercício remunerados');
INSERT INTO TABPROJATIV (PROJATIV, NOME,
                         INDICADOR)
                 VALUES ('2006',   'Manutenção das Ações de Atenção Básica',
                         'Famílias acompanhadas pelas equipes de saúde');

INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('1.1.1.2.02.00', 'Imposto sobre a Propriedade Predial e Territorial Urbana');
INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('1.1.1.2.04.31', 'Imposto de Renda Retido nas Fontes sobre os Rendimentos do Trabalho');
INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('1.1.1.3.05.00', 'Imposto sobre Serviços de Qualquer Natureza');
INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('1.7.2.1.01.02', 'Cota-Parte do Fundo de Participação dos Municípios');
INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('1.7.2.1.33.00', 'Transferências de Recursos do SUS - Atenção Básica');
INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('1.7.2.4.01.00', 'Transferências de Recursos do FUNDEB');
-- Codes of the extra-budget receipts.
INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('9.1.1.4.10.00', 'Retenção de Contribuição ao INSS');
INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('9.1.1.4.20.00', 'Retenção de Imposto de Renda na Fonte');
INSERT INTO RECTAB (CODRE,           NOMRE)
            VALUES ('9.1.1.4.30.00', 'Retenção de ISS de Prestadores de Serviço');


-- ===========================================================================================
-- Budget 2012
-- ===========================================================================================

INSERT INTO PARAMORC (LEI,        PERCE, DTLEI,        DTPUBLICACAO)
              VALUES ('123/2011', 10,    '2011-12-15', '2011-12-16');

-- Expense budget. Sphere 10 fiscal, 20 social security, 30 investment.
-- Fichas 8-9 and 13-14 are the same activity under two economic categories.
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (1,     2,       '01',  '01',  '01',    '01',   '031',     '0001',   '2001',   '2001', '3.1.90.11.00', 10,      850000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (2,     2,       '01',  '01',  '01',    '01',   '031',     '0001',   '2001',   '2001', '3.3.90.30.00', 10,       60000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (3,     2,       '01',  '01',  '01',    '01',   '031',     '0001',   '2001',   '2001', '3.3.90.39.00', 10,      120000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (4,     1,       '02',  '01',  '01',    '04',   '122',     '0002',   '2002',   '2002', '3.1.90.11.00', 10,      420000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (5,     1,       '02',  '01',  '01',    '04',   '122',     '0002',   '2002',   '2002', '3.3.90.39.00', 10,       95000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (6,     1,       '03',  '01',  '01',    '04',   '122',     '0004',   '2003',   '2003', '3.1.90.11.00', 10,      780000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (7,     1,       '03',  '01',  '01',    '04',   '122',     '0004',   '2003',   '2003', '3.3.90.36.00', 10,      140000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (8,     1,       '04',  '01',  '01',    '12',   '361',     '0003',   '2004',   '2004', '3.1.90.11.00', 10,     1650000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (9,     1,       '04',  '01',  '01',    '12',   '361',     '0003',   '2004',   '2004', '3.3.90.30.00', 10,      380000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (10,    1,       '04',  '01',  '01',    '12',   '361',     '0003',   '1001',   '1001', '4.4.90.51.00', 30,      500000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (11,    1,       '04',  '02',  '01',    '12',   '361',     '0006',   '2005',   '2005', '3.1.90.11.00', 10,     2100000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (12,    1,       '04',  '02',  '01',    '12',   '361',     '0006',   '2005',   '2005', '3.1.90.13.00', 10,      420000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (13,    3,       '05',  '01',  '01',    '10',   '301',     '0005',   '2006',   '2006', '3.1.90.11.00', 20,     1300000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (14,    3,       '05',  '01',  '01',    '10',   '301',     '0005',   '2006',   '2006', '3.3.90.30.00', 20,      410000.00);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          ESFERA, DOTAC)
            VALUES (15,    3,       '05',  '01',  '01',    '10',   '302',     '0005',   '1002',   '1002', '4.4.90.52.00', 20,      180000.00);

-- Revenue estimate: the city hall collects, the health fund receives SUS transfers.
INSERT INTO RECORC (EMPRESA, CODRE,           TOTOR) VALUES (1, '1.1.1.2.02.00',   185000.00);
INSERT INTO RECORC (EMPRESA, CODRE,           TOTOR) VALUES (1, '1.1.1.2.04.31',   240000.00);
INSERT INTO RECORC (EMPRESA, CODRE,           TOTOR) VALUES (1, '1.1.1.3.05.00',   310000.00);
INSERT INTO RECORC (EMPRESA, CODRE,           TOTOR) VALUES (1, '1.7.2.1.01.02',  5880000.00);
INSERT INTO RECORC (EMPRESA, CODRE,           TOTOR) VALUES (1, '1.7.2.4.01.00',  2520000.00);
INSERT INTO RECORC (EMPRESA, CODRE,           TOTOR) VALUES (3, '1.7.2.1.33.00',  1890000.00);

-- Appropriations in use: the budget lines above, one per ficha.
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (1,     2,       'N',   '01',  '01',  '01',    '010101', '01',   '031',     '0001',   '2001',   '2001', '3.1.90.11.00', '0001',     850000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (2,     2,       'N',   '01',  '01',  '01',    '010101', '01',   '031',     '0001',   '2001',   '2001', '3.3.90.30.00', '0001',      60000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (3,     2,       'N',   '01',  '01',  '01',    '010101', '01',   '031',     '0001',   '2001',   '2001', '3.3.90.39.00', '0001',     120000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (4,     1,       'N',   '02',  '01',  '01',    '020101', '04',   '122',     '0002',   '2002',   '2002', '3.1.90.11.00', '0001',     420000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (5,     1,       'N',   '02',  '01',  '01',    '020101', '04',   '122',     '0002',   '2002',   '2002', '3.3.90.39.00', '0001',      95000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (6,     1,       'N',   '03',  '01',  '01',    '030101', '04',   '122',     '0004',   '2003',   '2003', '3.1.90.11.00', '0001',     780000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (7,     1,       'N',   '03',  '01',  '01',    '030101', '04',   '122',     '0004',   '2003',   '2003', '3.3.90.36.00', '0001',     140000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (8,     1,       'N',   '04',  '01',  '01',    '040101', '12',   '361',     '0003',   '2004',   '2004', '3.1.90.11.00', '0101',    1650000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (9,     1,       'N',   '04',  '01',  '01',    '040101', '12',   '361',     '0003',   '2004',   '2004', '3.3.90.30.00', '0101',     380000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (10,    1,       'N',   '04',  '01',  '01',    '040101', '12',   '361',     '0003',   '1001',   '1001', '4.4.90.51.00', '0101',     500000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (11,    1,       'N',   '04',  '02',  '01',    '040201', '12',   '361',     '0006',   '2005',   '2005', '3.1.90.11.00', '0118',    2100000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (12,    1,       'N',   '04',  '02',  '01',    '040201', '12',   '361',     '0006',   '2005',   '2005', '3.1.90.13.00', '0118',     420000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (13,    3,       'N',   '05',  '01',  '01',    '050101', '10',   '301',     '0005',   '2006',   '2006', '3.1.90.11.00', '0214',    1300000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (14,    3,       'N',   '05',  '01',  '01',    '050101', '10',   '301',     '0005',   '2006',   '2006', '3.3.90.30.00', '0214',     410000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO,   CATEC,          FONCODIGO, DOTAC)
            VALUES (15,    3,       'N',   '05',  '01',  '01',    '050101', '10',   '302',     '0005',   '1002',   '1002', '4.4.90.52.00', '0214',     180000.00);

-- Revenue appropriations in use.
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE)           VALUES (1, 1, 'N', '1.1.1.2.02.00');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE)           VALUES (2, 1, 'N', '1.1.1.2.04.31');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE)           VALUES (3, 1, 'N', '1.1.1.3.05.00');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE)           VALUES (4, 1, 'N', '1.7.2.1.01.02');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE)           VALUES (5, 1, 'N', '1.7.2.4.01.00');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE)           VALUES (6, 3, 'N', '1.7.2.1.33.00');


-- ===========================================================================================
-- Extra-budget accounts: the account, the receipt that credits it and the payment that
-- settles it
-- ===========================================================================================

INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO,    BALCO_TCE,   IDCODLO,  DESCRICAO)
           VALUES (1,     1,       '211410', '100000101', '030101', 'INSS - Retenção de Servidores Municipais');
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO,    BALCO_TCE,   IDCODLO,  DESCRICAO)
           VALUES (2,     1,       '211420', '100000102', '030101', 'IRRF - Imposto de Renda Retido na Fonte');
-- Deliberate fault: not yet related to the court's account (XC.BAS logs it).
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO,    BALCO_TCE,   IDCODLO,  DESCRICAO)
           VALUES (3,     1,       '211430', NULL,        '030101', 'ISS Retido de Prestadores de Serviço');
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO,    BALCO_TCE,   IDCODLO,  DESCRICAO)
           VALUES (4,     2,       '211411', '200000101', '010101', 'INSS - Retenção de Vereadores e Servidores da Câmara');

INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE,           FICHA_EXTRA, COD_TCE)
            VALUES (101,   1,       'S',   '9.1.1.4.10.00', 1,           '100000101');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE,           FICHA_EXTRA, COD_TCE)
            VALUES (102,   1,       'S',   '9.1.1.4.20.00', 2,           '100000102');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE,           FICHA_EXTRA, COD_TCE)
            VALUES (103,   1,       'S',   '9.1.1.4.30.00', 3,           NULL);
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE,           FICHA_EXTRA, COD_TCE)
            VALUES (104,   2,       'S',   '9.1.1.4.10.00', 4,           '200000101');

INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FICHA_EXTRA, COD_TCE)
            VALUES (101,   1,       'S',   '03',  '01',  '01',    '030101', 1,           '100000101');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FICHA_EXTRA, COD_TCE)
            VALUES (102,   1,       'S',   '03',  '01',  '01',    '030101', 2,           '100000102');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FICHA_EXTRA, COD_TCE)
            VALUES (103,   1,       'S',   '03',  '01',  '01',    '030101', 3,           NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO,    FICHA_EXTRA, COD_TCE)
            VALUES (104,   2,       'S',   '01',  '01',  '01',    '010101', 4,           '200000101');


-- ===========================================================================================
-- Bank and cash accounts
-- ===========================================================================================

INSERT INTO VINGRUPO (VINGRUPO, NOME) VALUES (1, 'Recursos Ordinários');
INSERT INTO VINGRUPO (VINGRUPO, NOME) VALUES (2, 'Educação');
INSERT INTO VINGRUPO (VINGRUPO, NOME) VALUES (3, 'Saúde');

INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, NOME) VALUES (1, 1, 'Recursos Próprios');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, NOME) VALUES (1, 2, 'Convênios Estaduais');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, NOME) VALUES (2, 1, 'Manutenção e Desenvolvimento do Ensino');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, NOME) VALUES (2, 2, 'FUNDEB');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, NOME) VALUES (3, 1, 'Atenção Básica');

-- Ledger accounts starting with 3121 are bank accounts proper, TIPO says whose money it is.
-- Bank '000' is the cash box and never reported. Accounts 007 and 008 were opened in March.
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('001', 1,       '03',      '01',      1,        1,         '000', '0000',   '0',          '2012-01-01',    15230.45,  'PR', '311101', 'Caixa Geral da Tesouraria');
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('002', 1,       '03',      '01',      1,        1,         '001', '0987-6', '12345-6',    '2012-01-01',   254300.10,  'PR', '312101', 'BB - Movimento de Recursos Próprios');
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('003', 1,       '04',      '01',      2,        1,         '001', '0987-6', '23456-7',    '2012-01-01',    98000.00,  'ED', '312102', 'BB - Educação (MDE)');
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('004', 1,       '04',      '02',      2,        2,         '104', '1234',   '00061234-5', '2012-01-01',   312550.75,  'FU', '312103', 'CEF - FUNDEB');
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('005', 3,       '05',      '01',      3,        1,         '001', '0987-6', '34567-8',    '2012-01-01',   120000.00,  'SA', '312104', 'BB - Fundo Municipal de Saúde');
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('006', 2,       '01',      '01',      1,        1,         '001', '0987-6', '45678-9',    '2012-01-01',    45000.00,  'AA', '312105', 'BB - Câmara Municipal');
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('007', 1,       '03',      '01',      1,        2,         '237', '5678',   '0011223-4',  '2012-03-12',    50000.00,  'XX', '312106', 'Bradesco - Convênio Estadual');
-- Deliberate fault: the account belongs to an organ without court code (CB.BAS logs it).
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('008', 1,       '06',      '01',      1,        1,         '001', '0987-6', '56789-0',    '2012-03-20',    18000.00,  'PR', '313101', 'BB - Aplicação de Obras');
INSERT INTO DESCON (CONTA, EMPRESA, PODER_TCE, ORGAO_TCE, VINGRUPO, VINCODIGO, BANCO, AGENCIA,  CONTAC,       DTLAN,        SALDOINICIAL, TIPO, BALCO,    RECUR)
            VALUES ('009', 1,       '03',      '01',      1,        1,         '001', '0987-6', '67890-1',    '2012-01-01',        0.00,  'PR', '312107', 'BB - Conta sem Movimento');


-- ===========================================================================================
-- Opening entry of the balance sheet in the general journal
-- ===========================================================================================

INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (1,          1,  '2012-01-01', '311101', 'D',   15230.45, 'Abertura do exercício - Caixa');
INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (2,          1,  '2012-01-01', '312101', 'D',  254300.10, 'Abertura do exercício - Bancos');
INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (3,          1,  '2012-01-01', '312102', 'D',   98000.00, 'Abertura do exercício - Bancos');
INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (4,          1,  '2012-01-01', '312103', 'D',  312550.75, 'Abertura do exercício - Bancos');
INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (5,          1,  '2012-01-01', '521101', 'C',  680081.30, 'Abertura do exercício - Patrimônio');
INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (6,          2,  '2012-01-01', '312105', 'D',   45000.00, 'Abertura do exercício - Bancos');
INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (7,          2,  '2012-01-01', '521101', 'C',   45000.00, 'Abertura do exercício - Patrimônio');
INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (8,          3,  '2012-01-01', '312104', 'D',  120000.00, 'Abertura do exercício - Bancos');
INSERT INTO CONDIA (LANCAMENTO, IE, DTLAN,        BALCO,    TIPO, VALOR,     HISTORICO)
            VALUES (9,          3,  '2012-01-01', '521101', 'C',  120000.00, 'Abertura do exercício - Patrimônio');


-- ===========================================================================================
-- Managers of the managing units (kind 1 authoriser, 2 property, 3 procurement)
-- ===========================================================================================

INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('010101', '1',  '31524687053', 'E',      'L',     '001/2011',   '2011-01-01', '2012-12-31', '02',  'Francisco das Chagas Moreira');
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('010101', '3',  '40281936720', 'C',      'J',     '015/2009',   '2009-02-02', NULL,         '32',  'Maria Auxiliadora Sampaio');
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('020101', '1',  '52918374602', 'E',      'L',     'TP001/2009', '2009-01-01', '2012-12-31', '00',  'José Wellington Araújo Bezerra');
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('020101', '2',  '63827194511', 'N',      'E',     '012/2009',   '2009-01-05', NULL,         '03',  'Antônia Lúcia de Freitas Câmara');
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('030101', '1',  '74136829508', 'N',      'E',     '003/2009',   '2009-01-02', '2012-12-31', '03',  'Raimundo Nonato Cavalcante');
-- Deliberate fault: the appointment act was never recorded (GE.BAS logs it).
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('030101', '3',  '85247913640', 'C',      'J',     NULL,         '2010-03-01', NULL,         '30',  'Cícero Romão Batista Filho');
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('040101', '1',  '96358024177', 'N',      'E',     '004/2009',   '2009-01-02', '2012-12-31', '03',  'Francisca Iêda Gonçalves');
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('040201', '1',  '17469135288', 'N',      'E',     '021/2011',   '2011-04-01', '2012-12-31', '04',  'Luís Gonzaga Pinheiro');
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('050101', '1',  '28570246399', 'N',      'E',     '005/2009',   '2009-01-02', '2012-12-31', '04',  'Ana Cláudia Vasconcelos Lima');
INSERT INTO TCMCE_GEST (CODLO,    TIPO, CPF,           INGRESSO, VINCULO, NOMEACAO,     DT_INICIO,    DT_FIM,       CARGO, NOME)
                VALUES ('050101', '2',  '39681357400', 'C',      'J',     '018/2010',   '2010-05-03', NULL,         '32',  'Pedro Jorge Façanha');

-- Who produces and sends the remittance.
INSERT INTO TCMCE_RESP
    (CODIGO, GESTOR_CPF,    GESTOR_NOME,                      GESTOR_CARGO,
     CONT_CPF,              CONT_CRC,      CONT_NOME,
     EMP_CNPJ,              EMP_NOME,
     INF_CPF,               INF_NOME,
     INF_CNPJ,              INF_EMPRESA)
VALUES
    (1,      '52918374602', 'José Wellington Araújo Bezerra', '00',
     '61728394050',         'CE012345O',   'Sebastião Rodrigues Tavares',
     '23456789000112',      'Tavares Contabilidade Pública Ltda.',
     '72839405161',         'Márcio Roberto Uchôa',
     '34567890000123',      'Sertão Sistemas e Assessoria Ltda.');
