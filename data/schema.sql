-- The program creates and alters no table here. Names ignore letter case.
-- Descriptions are NOCASE so that lists sort as people expect. Put no index on a NOCASE column:
-- the program's NOCASE also folds accented letters, and the sqlite3 tool's does not.
--
-- Conditions, in degrees Celsius, 0 when not given: nro_at entering water, nro_av water difference,
-- nro_as air dry bulb, nro_au air wet bulb.
-- Results: CT total and CS sensible capacity (kcal/h), PC water pressure drop (kPa), VZ water flow (l/s).

-- Projects ------------------------------------------------------------------------------------------

CREATE TABLE SEL_PROJETO (
    cod_projeto    INTEGER PRIMARY KEY,
    dsc_projeto    TEXT COLLATE NOCASE,
    dat_projeto    TEXT,    -- yyyy-mm-dd
    end_projeto    TEXT,
    obs_projeto    TEXT,
    nom_cliente    TEXT COLLATE NOCASE,
    end_cliente    TEXT,
    nom_projetista TEXT COLLATE NOCASE,
    login_portal   TEXT,
    nom_usuario    TEXT,
    dat_alteracao  TEXT,    -- yyyy-mm-dd
    cod_modelo     INTEGER,
    cod_tubo       INTEGER,
    cod_fila       INTEGER,
    cod_pressao    INTEGER,
    ind_tipo       INTEGER, -- 1 Performance, 2 Selecionamento, 3 Data Sheet
    nroquarto      INTEGER  -- the number of rooms of a Selecionamento
) STRICT;

CREATE TABLE SEL_PROJETO_ITEM (
    cod_item       INTEGER PRIMARY KEY,
    cod_projeto    INTEGER,
    ind_tipo       INTEGER,
    nroquarto      INTEGER, -- 0 the base item with the defaults, then the rooms or the rated sizes
    cod_capacidade INTEGER, -- 0 no size
    cod_velocidade INTEGER,
    cod_pressao    INTEGER,
    perda_carga    REAL,    -- external static pressure of the heavy version, mm of water
    cod_frequencia INTEGER,
    nom_quarto     TEXT COLLATE NOCASE,
    nro_unidades   INTEGER,
    cod_montado    TEXT,    -- the ordering code, between two blanks
    ind_novo       INTEGER
) STRICT;
CREATE INDEX itens_do_projeto ON SEL_PROJETO_ITEM (cod_projeto, ind_tipo, nroquarto);

CREATE TABLE SEL_PROJETO_ITEM_TIPO (
    cod_tipo INTEGER, -- 1 cooling, 2 heating
    cod_item INTEGER,
    nro_at REAL, nro_av REAL, nro_as REAL, nro_au REAL,
    CT REAL, CS REAL, PC REAL, VZ REAL,
    CT_INFORMADO REAL, CS_INFORMADO REAL, PC_INFORMADO REAL, VZ_INFORMADO REAL,
    PRIMARY KEY (cod_item, cod_tipo)
) STRICT;

CREATE TABLE SEL_PROJETO_ITEM_OPCIONAL (
    cod_item INTEGER, cod_codigo INTEGER, cod_valor INTEGER,
    PRIMARY KEY (cod_item, cod_codigo)
) STRICT;

CREATE TABLE DATA_SHEET (
    cod_projeto INTEGER PRIMARY KEY,
    cod_capacidade_ini INTEGER, cod_capacidade_fim INTEGER,
    cod_velocidade_ini INTEGER, cod_velocidade_fim INTEGER,
    nro_au REAL
) STRICT;

CREATE TABLE DATA_SHEET_ITEM (
    cod_projeto INTEGER, cod_tipo_item INTEGER,
    valor_inicial REAL, valor_final REAL, step REAL,
    PRIMARY KEY (cod_projeto, cod_tipo_item)
) STRICT;

-- No unique key: two flows can give the same rounded difference.
CREATE TABLE DADOS_DATA_SHEET (
    cod_projeto INTEGER, cod_capacidade INTEGER, cod_velocidade INTEGER,
    nro_at REAL, nro_av REAL, nro_as REAL,
    CT REAL, CS REAL, PC REAL, VZ REAL,
    VZ_informado REAL
) STRICT;
CREATE INDEX pontos_do_projeto ON DADOS_DATA_SHEET (cod_projeto);

-- Catalogue -----------------------------------------------------------------------------------------

CREATE TABLE SEL_MODELO (cod_modelo INTEGER PRIMARY KEY, dsc_modelo TEXT COLLATE NOCASE, dsc_codigo TEXT) STRICT;
CREATE TABLE SEL_VELOCIDADE (cod_velocidade INTEGER PRIMARY KEY, dsc_velocidade TEXT COLLATE NOCASE) STRICT;
CREATE TABLE SEL_FILA (cod_fila INTEGER PRIMARY KEY, dsc_fila TEXT COLLATE NOCASE, dsc_codigo TEXT) STRICT;
CREATE TABLE SEL_PRESSAO (cod_pressao INTEGER PRIMARY KEY, dsc_pressao TEXT COLLATE NOCASE) STRICT; -- 2 heavy
CREATE TABLE SEL_FREQUENCIA (cod_frequencia INTEGER PRIMARY KEY, dsc_frequencia TEXT COLLATE NOCASE) STRICT;

CREATE TABLE SEL_TUBO (
    cod_tubo INTEGER PRIMARY KEY,
    dsc_tubo TEXT COLLATE NOCASE,
    indrefrigeracao INTEGER, indaquecimento INTEGER -- 1 when it has that duty
) STRICT;

CREATE TABLE SEL_CAPACIDADE (
    cod_capacidade INTEGER PRIMARY KEY,
    cod_modelo     INTEGER,
    dsc_capacidade TEXT COLLATE NOCASE,
    dsc_codigo     TEXT,
    dim_H REAL, dim_W REAL, dim_D REAL, -- mm
    ordem          INTEGER              -- within the model, smallest first
) STRICT;
CREATE INDEX capacidades_do_modelo ON SEL_CAPACIDADE (cod_modelo, ordem);

-- A row says that the combination exists.
CREATE TABLE SEL_MODELO_TUBO_FILA (
    cod_modelo INTEGER, cod_tubo INTEGER, cod_fila INTEGER,
    PRIMARY KEY (cod_modelo, cod_tubo, cod_fila)
) STRICT;
CREATE TABLE SEL_MODELO_PRESSAO (
    cod_modelo INTEGER, cod_pressao INTEGER,
    PRIMARY KEY (cod_modelo, cod_pressao)
) STRICT;
CREATE TABLE SEL_CAPACIDADE_FREQUENCIA (
    cod_capacidade INTEGER, cod_frequencia INTEGER, cod_pressao INTEGER,
    PRIMARY KEY (cod_capacidade, cod_frequencia, cod_pressao)
) STRICT;
CREATE TABLE SEL_VALOR_CAPACIDADE (
    cod_valor INTEGER, cod_capacidade INTEGER,
    PRIMARY KEY (cod_valor, cod_capacidade)
) STRICT;
CREATE TABLE SEL_VALOR_FREQUENCIA (
    cod_valor INTEGER, cod_frequencia INTEGER,
    PRIMARY KEY (cod_valor, cod_frequencia)
) STRICT;

CREATE TABLE SEL_FATOR_HEAVY (
    perda_carga REAL, cod_capacidade INTEGER, cod_fila INTEGER, cod_velocidade INTEGER,
    fator_CT REAL, fator_CS REAL, fator_PC REAL, fator_VZ REAL,
    PRIMARY KEY (perda_carga, cod_capacidade, cod_fila, cod_velocidade)
) STRICT;

-- The positions of a model's ordering code, and the values of those that are options.
CREATE TABLE SEL_CODIGO (
    cod_modelo     INTEGER,
    cod_codigo     INTEGER,
    nro_ordem      INTEGER,
    ind_informacao INTEGER, -- 0 the fixed text dsc_codigo, 1 an option, 2 the size, 3 the coil rows
    dsc_codigo     TEXT,
    obs_codigo     TEXT,    -- the caption of an option
    ind_capacidade INTEGER, -- 1 when the values depend on the size: code H is heavy, code K standard
    PRIMARY KEY (cod_modelo, cod_codigo)
) STRICT;

CREATE TABLE SEL_VALOR (
    cod_valor INTEGER PRIMARY KEY, cod_codigo INTEGER, dsc_valor TEXT COLLATE NOCASE, dsc_codigo TEXT
) STRICT;
CREATE INDEX valores_da_posicao ON SEL_VALOR (cod_codigo);

-- The performance points. A block (size, duty, speed, coil rows) is a full grid over the conditions.
-- After changing catalogue points by hand, delete the rows with ind_calculado 1.
CREATE TABLE SEL_TABELA (
    cod_capacidade INTEGER, cod_tipo INTEGER, cod_velocidade INTEGER, cod_fila INTEGER,
    nro_at REAL, nro_av REAL, nro_as REAL, nro_au REAL,
    CT REAL, CS REAL, PC REAL, VZ REAL,
    ind_calculado INTEGER -- 0 a catalogue point, 1 interpolated and kept for later runs
) STRICT;
-- The engine reads one point at a time, and a block's catalogue points without its interpolated ones.
CREATE INDEX planos_de_agua
    ON SEL_TABELA (cod_capacidade, cod_tipo, cod_velocidade, cod_fila, nro_at, nro_av, nro_as, nro_au);
CREATE INDEX pontos_do_catalogo
    ON SEL_TABELA (cod_capacidade, cod_tipo, cod_velocidade, cod_fila, ind_calculado) WHERE ind_calculado = 0;

CREATE TABLE SEL_MODELO_ANEXO (
    cod_anexo      INTEGER PRIMARY KEY,
    cod_modelo     INTEGER,
    nro_ordem      INTEGER,
    anexo          TEXT, -- the file's name
    anexo_tipo_mme TEXT,
    dsc_anexo      TEXT COLLATE NOCASE,
    anexo_formato  BLOB  -- its content; last, so that listings need not read past it
) STRICT;
CREATE INDEX anexos_do_modelo ON SEL_MODELO_ANEXO (cod_modelo, nro_ordem);

-- Fixed codes ---------------------------------------------------------------------------------------

CREATE TABLE SEL_TIPO (cod_tipo INTEGER PRIMARY KEY, dsc_tipo TEXT COLLATE NOCASE) STRICT;
INSERT INTO SEL_TIPO VALUES (1, 'Refrigeração'), (2, 'Aquecimento');

CREATE TABLE DATA_SHEET_TIPO_ITEM (
    cod_tipo_item INTEGER PRIMARY KEY, ind_at INTEGER, ind_av INTEGER, ind_as INTEGER, ind_vz INTEGER
) STRICT;
INSERT INTO DATA_SHEET_TIPO_ITEM VALUES (1, 1, 0, 0, 0), (2, 0, 1, 0, 0), (3, 0, 0, 1, 0), (4, 0, 0, 0, 1);

CREATE TABLE LINGUAS (ID_LINGUA INTEGER PRIMARY KEY, SIGLA TEXT) STRICT;
INSERT INTO LINGUAS VALUES (1, 'POR'), (2, 'ING'), (3, 'ESP');

-- System --------------------------------------------------------------------------------------------

-- contador is the next key: keep it above every key that you add by hand.
CREATE TABLE SEQUENCIA (tabela TEXT, coluna TEXT, contador INTEGER, PRIMARY KEY (tabela, coluna)) STRICT;

CREATE TABLE TERMOS (ID_TERMO INTEGER PRIMARY KEY, TERMO TEXT) STRICT;
CREATE INDEX termos_por_texto ON TERMOS (TERMO);
CREATE TABLE TERMOS_LINGUAS (
    ID_TERMO INTEGER, ID_LINGUA INTEGER, TRADUCAO TEXT,
    PRIMARY KEY (ID_TERMO, ID_LINGUA)
) STRICT;

-- Shared with other systems, and only read. While no user is active, the program asks for no login.
CREATE TABLE Usuarios (
    cod_usuario INTEGER PRIMARY KEY,
    nome TEXT COLLATE NOCASE, senha TEXT, ind_ativo INTEGER, nome_completo TEXT, admin INTEGER
) STRICT;
CREATE TABLE sistemas (cod_sistema INTEGER PRIMARY KEY, nome TEXT COLLATE NOCASE) STRICT;
INSERT INTO sistemas VALUES (1, 'Selecionamento de Máquinas');
CREATE TABLE user_sys (cod_usuario INTEGER, cod_sistema INTEGER, PRIMARY KEY (cod_usuario, cod_sistema)) STRICT;

-- 1: the interpolated rows of SEL_TABELA were all made from the catalogue alone. The program empties
-- them once from a file of a lower version, whose older rows depended on what had been asked before.
PRAGMA user_version = 1;
