-- Demo accounting database: the tables and columns the generator and the registries read.
--
-- Runs statement by statement on a freshly created database (dialect 3, default
-- character set WIN1252). Plain statements only, separated by semicolons.
--
-- Key conventions of the accounting product:
--   PODER   2 characters  a power, which the court calls an organ ("OR")
--   ORGAO   3 characters  an organ of a power, the court's budget unit ("UO")
--   UNIDADE 2 characters  a unit of an organ, the court's managing unit ("UG")
--   CODLO   PODER || ORGAO || UNIDADE, the unit's organisational code
--   CODTCE  the court's own code for a power, organ or unit (text, zero-padded on output)
-- Text columns are VARCHAR, never CHAR: through a UTF8 connection a CHAR(n) value comes back
-- padded with blanks to 4n characters, and comparisons such as BLOQBANCO = 'S' would fail.
-- Constraint names start with PK_ so that key violations read as such in the messages.


-- ===========================================================================================
-- Installation and entities
-- ===========================================================================================

-- The installation itself: one row with the fiscal year and the municipality's data.
CREATE TABLE CADCLI (
    CGC             VARCHAR(18)    NOT NULL,  -- CNPJ of the municipality
    MEXER           VARCHAR(4)     NOT NULL,  -- fiscal year of this database, e.g. 2012
    CLNT1           VARCHAR(80),              -- name of the institution
    CID             VARCHAR(60),              -- name of the town
    PRE             VARCHAR(60),              -- mayor's name, signs the cover letter
    ENDERE          VARCHAR(100),             -- postal address
    TCECE_REC       VARCHAR(10),              -- court organ + budget unit receiving revenue
    BLOQBANCO       VARCHAR(1)     DEFAULT 'N',  -- 'S' while locked for maintenance
    BLOQNOME        VARCHAR(40),              -- who locked the database
    BLOQMSG         VARCHAR(255),             -- the lock message for other users
    CONSTRAINT PK_CADCLI PRIMARY KEY (CGC)
);

-- Accounting entities: city hall, chamber, funds and other managing units.
CREATE TABLE TABEMPRESA (
    EMPRESA         INTEGER        NOT NULL,  -- entity number
    NOME            VARCHAR(80)    NOT NULL,
    TIPO            INTEGER,                  -- 1 city hall, 2 chamber, other: managing unit
    PODER           VARCHAR(2),               -- power the entity belongs to
    CODMUNTCE       INTEGER,                  -- court's code of the municipality
    TIPO_TCE        INTEGER,                  -- court's kind of entity (0 city hall, 2 chamber...)
    CGC             VARCHAR(18),              -- CNPJ
    ENDERECO        VARCHAR(60),
    BAIRRO          VARCHAR(60),
    CEP             VARCHAR(9),
    FONE            VARCHAR(15),              -- stored as (99)9999-9999
    FAX             VARCHAR(15),
    EMAIL_EMPRESA   VARCHAR(50),
    ADM             VARCHAR(1),               -- kind of administration: D direct, I indirect
    CODIGO_ORG      INTEGER,                  -- accountability organ
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);


-- ===========================================================================================
-- Organisational structure
-- ===========================================================================================

-- Powers (the court's organs).
CREATE TABLE TABPODER (
    PODER           VARCHAR(2)     NOT NULL,
    NOME            VARCHAR(60),
    CODTCE          VARCHAR(10),              -- court's organ code
    CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

-- Organs of a power (the court's budget units).
CREATE TABLE TABORGAO (
    PODER           VARCHAR(2)     NOT NULL,
    ORGAO           VARCHAR(3)     NOT NULL,
    NOME            VARCHAR(60),
    CODTCE          VARCHAR(10),              -- court's budget-unit code
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

-- Units of an organ (the court's managing units).
CREATE TABLE TABUNIDADE (
    PODER           VARCHAR(2)     NOT NULL,
    ORGAO           VARCHAR(3)     NOT NULL,
    UNIDADE         VARCHAR(2)     NOT NULL,
    CODLO           VARCHAR(8),               -- PODER || ORGAO || UNIDADE
    NOME            VARCHAR(60),
    CODTCE          VARCHAR(10),              -- court's managing-unit code (a whole number)
    LEI_NUMERO      INTEGER,                  -- number of the law that created the unit
    DT_LEI          DATE,                     -- date of that law
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);


-- ===========================================================================================
-- Budget classifications
-- ===========================================================================================

-- Economic categories of expense, written as the mask 9.9.99.99.99 shows them.
CREATE TABLE TABCATEC (
    CATEC           VARCHAR(12)    NOT NULL,
    NOME            VARCHAR(120),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

-- Government programmes.
CREATE TABLE TABPROGRAMA (
    PROGRAMA        VARCHAR(4)     NOT NULL,
    NOME            VARCHAR(120),
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

-- Projects and activities: first character the kind, then the three-digit number.
CREATE TABLE TABPROJATIV (
    PROJATIV        VARCHAR(4)     NOT NULL,
    NOME            VARCHAR(120),
    INDICADOR       VARCHAR(255),             -- description, the name stands in when null
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

-- Revenue codes, written with points between levels (1.1.1.2.02.00).
CREATE TABLE RECTAB (
    CODRE           VARCHAR(20)    NOT NULL,
    NOMRE           VARCHAR(120),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);


-- ===========================================================================================
-- Budget
-- ===========================================================================================

-- Budget law parameters: one row.
CREATE TABLE PARAMORC (
    LEI             VARCHAR(10)    NOT NULL,  -- number of the budget law
    PERCE           NUMERIC(5,2),             -- supplementation allowed, in percent
    DTLEI           DATE,
    DTPUBLICACAO    DATE,
    CONSTRAINT PK_PARAMORC PRIMARY KEY (LEI)
);

-- Approved expense budget, one row per appropriation.
CREATE TABLE DESORC (
    FICHA           INTEGER        NOT NULL,
    EMPRESA         INTEGER        NOT NULL,
    PODER           VARCHAR(2),
    ORGAO           VARCHAR(3),
    UNIDADE         VARCHAR(2),
    FUNCAO          VARCHAR(2),
    SUBFUNCAO       VARCHAR(3),
    PROGRAMA        VARCHAR(4),
    PROJATIV        VARCHAR(4),
    ACAO            VARCHAR(4),
    CATEC           VARCHAR(12),
    ESFERA          INTEGER,                  -- 10 fiscal, 20 social security, 30 investment
    DOTAC           NUMERIC(15,2)  DEFAULT 0, -- appropriated amount
    CONSTRAINT PK_DESORC PRIMARY KEY (FICHA)
);

-- Revenue estimate per entity and revenue code.
CREATE TABLE RECORC (
    EMPRESA         INTEGER        NOT NULL,
    CODRE           VARCHAR(20)    NOT NULL,
    TOTOR           NUMERIC(15,2)  DEFAULT 0, -- estimated amount
    CONSTRAINT PK_RECORC PRIMARY KEY (EMPRESA, CODRE)
);

-- Expense appropriations in use (budget lines and, with EXTRA = 'S', extra-budget ones).
CREATE TABLE DESDIS (
    FICHA           INTEGER        NOT NULL,
    EMPRESA         INTEGER        NOT NULL,
    EXTRA           VARCHAR(1)     DEFAULT 'N' NOT NULL,  -- 'S' extra-budget
    PODER           VARCHAR(2),
    ORGAO           VARCHAR(3),
    UNIDADE         VARCHAR(2),
    CODLO           VARCHAR(8),
    FUNCAO          VARCHAR(2),
    SUBFUNCAO       VARCHAR(3),
    PROGRAMA        VARCHAR(4),
    PROJATIV        VARCHAR(4),
    ACAO            VARCHAR(4),
    CATEC           VARCHAR(12),
    FONCODIGO       VARCHAR(4),               -- fund source
    DOTAC           NUMERIC(15,2)  DEFAULT 0,
    FICHA_EXTRA     INTEGER,                  -- extra-budget account (EXTRA.EXTRA)
    COD_TCE         VARCHAR(20),              -- court code of the extra-budget account
    BALCO_TCE       VARCHAR(20),              -- older place of that code, moved to COD_TCE
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

-- Revenue appropriations (budget revenue and, with EXTRA = 'S', extra-budget receipts).
CREATE TABLE RECDIS (
    FICHA           INTEGER        NOT NULL,
    EMPRESA         INTEGER        NOT NULL,
    EXTRA           VARCHAR(1)     DEFAULT 'N' NOT NULL,
    CODRE           VARCHAR(20),
    FICHA_EXTRA     INTEGER,
    COD_TCE         VARCHAR(20),
    BALCO_TCE       VARCHAR(20),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);


-- ===========================================================================================
-- Accounts
-- ===========================================================================================

-- Extra-budget accounts.
CREATE TABLE EXTRA (
    EXTRA           INTEGER        NOT NULL,  -- account number (ficha)
    EMPRESA         INTEGER        NOT NULL,
    BALCO           VARCHAR(20),              -- ledger account
    BALCO_TCE       VARCHAR(20),              -- court's extra-budget account
    DESCRICAO       VARCHAR(80),
    IDCODLO         VARCHAR(8),               -- organisational code of the account
    CONSTRAINT PK_EXTRA PRIMARY KEY (EXTRA)
);

-- Groups of fund linking.
CREATE TABLE VINGRUPO (
    VINGRUPO        INTEGER        NOT NULL,
    NOME            VARCHAR(60),
    CONSTRAINT PK_VINGRUPO PRIMARY KEY (VINGRUPO)
);

-- Fund linking codes inside a group.
CREATE TABLE VINCODIGO (
    VINGRUPO        INTEGER        NOT NULL,
    VINCODIGO       INTEGER        NOT NULL,
    NOME            VARCHAR(60),
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);

-- Bank and cash accounts.
CREATE TABLE DESCON (
    CONTA           VARCHAR(12)    NOT NULL,  -- local account code
    EMPRESA         INTEGER        NOT NULL,
    PODER_TCE       VARCHAR(2),               -- power the account belongs to (accounting key)
    ORGAO_TCE       VARCHAR(3),               -- organ the account belongs to (accounting key)
    VINGRUPO        INTEGER,
    VINCODIGO       INTEGER,
    BANCO           VARCHAR(4),               -- '000' for cash
    AGENCIA         VARCHAR(10),
    CONTAC          VARCHAR(15),              -- account number at the bank
    DTLAN           DATE,                     -- opening date
    SALDOINICIAL    NUMERIC(15,2)  DEFAULT 0,
    TIPO            VARCHAR(2),               -- kind of resource: ED, FU, SD, PR...
    BALCO           VARCHAR(20),              -- ledger account
    RECUR           VARCHAR(60),              -- description
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

-- General journal entries.
CREATE TABLE CONDIA (
    LANCAMENTO      INTEGER        NOT NULL,
    IE              INTEGER        NOT NULL,  -- entity
    DTLAN           DATE           NOT NULL,
    BALCO           VARCHAR(20)    NOT NULL,  -- ledger account
    TIPO            VARCHAR(1)     NOT NULL,  -- D debit, C credit
    VALOR           NUMERIC(15,2)  DEFAULT 0,
    HISTORICO       VARCHAR(200),
    CONSTRAINT PK_CONDIA PRIMARY KEY (LANCAMENTO)
);


-- ===========================================================================================
-- Registries kept for the court's remittance
-- ===========================================================================================

-- Managers and expense authorisers of the managing units.
CREATE TABLE TCMCE_GEST (
    CODIGO          INTEGER        GENERATED BY DEFAULT AS IDENTITY NOT NULL,
    NOME            VARCHAR(40),
    CPF             VARCHAR(18),
    INGRESSO        VARCHAR(1),               -- form of admission
    VINCULO         VARCHAR(1),               -- bond with the organ
    NOMEACAO        VARCHAR(10),              -- number of the appointment act
    DT_INICIO       DATE,
    DT_FIM          DATE,
    CARGO           VARCHAR(2),               -- office
    TIPO            VARCHAR(1),               -- 1 authoriser, 2 property, 3 procurement
    CODLO           VARCHAR(8),               -- managing unit (TABUNIDADE.CODLO)
    CONSTRAINT PK_TCMCE_GEST PRIMARY KEY (CODIGO)
);

-- People responsible for the remittance: one row, CODIGO 1.
CREATE TABLE TCMCE_RESP (
    CODIGO          INTEGER        NOT NULL,
    GESTOR_CPF      VARCHAR(18),
    GESTOR_NOME     VARCHAR(40),
    GESTOR_CARGO    VARCHAR(2),
    CONT_CPF        VARCHAR(18),              -- accountant
    CONT_CRC        VARCHAR(18),
    CONT_NOME       VARCHAR(40),
    EMP_CNPJ        VARCHAR(18),              -- accountant's firm
    EMP_NOME        VARCHAR(60),
    INF_CPF         VARCHAR(18),              -- computing assistant
    INF_NOME        VARCHAR(40),
    INF_CNPJ        VARCHAR(18),              -- assistant's firm
    INF_EMPRESA     VARCHAR(60),
    CONSTRAINT PK_TCMCE_RESP PRIMARY KEY (CODIGO)
);


-- ===========================================================================================
-- Access: the program connects as its own user on the embedded engine
-- ===========================================================================================

GRANT ALL ON CADCLI      TO PUBLIC;
GRANT ALL ON TABEMPRESA  TO PUBLIC;
GRANT ALL ON TABPODER    TO PUBLIC;
GRANT ALL ON TABORGAO    TO PUBLIC;
GRANT ALL ON TABUNIDADE  TO PUBLIC;
GRANT ALL ON TABCATEC    TO PUBLIC;
GRANT ALL ON TABPROGRAMA TO PUBLIC;
GRANT ALL ON TABPROJATIV TO PUBLIC;
GRANT ALL ON RECTAB      TO PUBLIC;
GRANT ALL ON PARAMORC    TO PUBLIC;
GRANT ALL ON DESORC      TO PUBLIC;
GRANT ALL ON RECORC      TO PUBLIC;
GRANT ALL ON DESDIS      TO PUBLIC;
GRANT ALL ON RECDIS      TO PUBLIC;
GRANT ALL ON EXTRA       TO PUBLIC;
GRANT ALL ON VINGRUPO    TO PUBLIC;
GRANT ALL ON VINCODIGO   TO PUBLIC;
GRANT ALL ON DESCON      TO PUBLIC;
GRANT ALL ON CONDIA      TO PUBLIC;
GRANT ALL ON TCMCE_GEST  TO PUBLIC;
GRANT ALL ON TCMCE_RESP  TO PUBLIC;
