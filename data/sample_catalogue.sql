-- An invented catalogue, to try the program with. Never size real equipment from it.

INSERT INTO SEL_MODELO VALUES
    (1, 'Amostra A - Dutado', 'AMA'), (2, 'Amostra B - Cassete', 'AMB'), (3, 'Amostra C - Parede', 'AMC');
INSERT INTO SEL_VELOCIDADE VALUES (1, 'Baixa'), (2, 'Média'), (3, 'Alta');
INSERT INTO SEL_FILA VALUES (1, '1 Fila', 'R1'), (2, '2 Filas', 'R2'), (3, '3 Filas', 'R3');
INSERT INTO SEL_TUBO VALUES
    (1, '2 Tubos - Frio', 1, 0), (2, '2 Tubos - Quente', 0, 1), (3, '4 Tubos - Frio e Quente', 1, 1);
INSERT INTO SEL_PRESSAO VALUES (1, '0-30 Standard'), (2, '40-120 Heavy');
INSERT INTO SEL_FREQUENCIA VALUES (50, '50'), (60, '60');

-- The code of a size is its nominal capacity in thousands of BTU/h.
WITH sizes (cod, modelo, ordem, milhares, altura, largura, profundidade) AS (VALUES
    (1, 1, 1, 9, 240, 700, 470),   (2, 1, 2, 12, 240, 830, 470),  (3, 1, 3, 18, 240, 1030, 470),
    (4, 1, 4, 24, 270, 1200, 520), (5, 1, 5, 30, 270, 1400, 520), (6, 1, 6, 36, 300, 1500, 600),
    (7, 1, 7, 48, 340, 1700, 650), (8, 1, 8, 60, 380, 1900, 700),
    (9, 2, 1, 12, 260, 570, 570),  (10, 2, 2, 18, 260, 570, 570), (11, 2, 3, 24, 250, 840, 840),
    (12, 2, 4, 36, 290, 840, 840), (13, 2, 5, 48, 330, 840, 840),
    (14, 3, 1, 7, 280, 780, 200),  (15, 3, 2, 9, 280, 860, 210),  (16, 3, 3, 12, 300, 950, 220),
    (17, 3, 4, 18, 320, 1080, 240))
INSERT INTO SEL_CAPACIDADE
SELECT cod, modelo, milhares || '000 BTU/h', printf('%02d', milhares), altura, largura, profundidade, ordem
FROM sizes;

INSERT INTO SEL_MODELO_TUBO_FILA SELECT 1, cod_tubo, cod_fila FROM SEL_TUBO, SEL_FILA;
INSERT INTO SEL_MODELO_TUBO_FILA VALUES (2, 1, 2), (2, 1, 3), (2, 3, 3), (3, 1, 2), (3, 2, 1), (3, 2, 2);
INSERT INTO SEL_MODELO_PRESSAO VALUES (1, 1), (1, 2), (2, 1), (3, 1);

-- The heavy version ---------------------------------------------------------------------------------

-- The smallest size has no heavy version, and sizes 30 and 60 have none at 50 Hz.
INSERT INTO SEL_CAPACIDADE_FREQUENCIA
SELECT cod_capacidade, cod_frequencia, cod_pressao
FROM SEL_CAPACIDADE JOIN SEL_MODELO_PRESSAO USING (cod_modelo), SEL_FREQUENCIA
WHERE NOT (cod_pressao = 2 AND (cod_capacidade = 1 OR (cod_capacidade IN (5, 8) AND cod_frequencia = 50)));

-- Its stronger fan moves the standard airflow against 7 mm of water, more below that and less above.
WITH pressures (mm) AS (VALUES (4), (6), (8), (10), (12)),
factors AS (SELECT mm, cod_fila, 1 + (7 - mm) * (0.02 + 0.005 * cod_fila) AS f FROM pressures, SEL_FILA)
INSERT INTO SEL_FATOR_HEAVY
SELECT mm, cod_capacidade, cod_fila, cod_velocidade, round(f, 3), round(f, 3), round(pow(f, 1.8), 3), round(f, 3)
FROM factors, SEL_CAPACIDADE, SEL_VELOCIDADE WHERE cod_modelo = 1;

-- Ordering codes, such as AMA-24R3D2K-G4 ------------------------------------------------------------

INSERT INTO SEL_CODIGO VALUES
    (1, 1, 1, 0, '-', NULL, 0), (1, 2, 2, 2, NULL, NULL, 0), (1, 3, 3, 3, NULL, NULL, 0),
    (1, 4, 4, 1, NULL, 'Lado da hidráulica', 0), (1, 5, 5, 1, NULL, 'Tensão', 0), (1, 6, 6, 1, NULL, 'Motor', 1),
    (1, 7, 7, 0, '-', NULL, 0), (1, 8, 8, 1, NULL, 'Filtro', 0),
    (2, 1, 1, 0, '-', NULL, 0), (2, 2, 2, 2, NULL, NULL, 0), (2, 5, 3, 1, NULL, 'Tensão', 0),
    (2, 3, 4, 3, NULL, NULL, 0),
    (3, 1, 1, 0, '-', NULL, 0), (3, 2, 2, 2, NULL, NULL, 0), (3, 3, 3, 3, NULL, NULL, 0);

-- At position 5 the program offers value 1 only up to size code 24.
INSERT INTO SEL_VALOR VALUES
    (1, 5, '127 V monofásico', '1'), (2, 5, '220 V monofásico', '2'), (3, 5, '380 V trifásico', '3'),
    (4, 4, 'Direita', 'D'), (5, 4, 'Esquerda', 'E'),
    (6, 6, 'Padrão 90 W', 'K'), (7, 6, 'Padrão 250 W', 'K'),
    (8, 6, 'Reforçado 180 W', 'H'), (9, 6, 'Reforçado 550 W', 'H'),
    (10, 8, 'Lavável G1', 'G1'), (11, 8, 'Descartável G4', 'G4');
INSERT INTO SEL_VALOR_FREQUENCIA VALUES (1, 60), (2, 50), (2, 60), (3, 50);
INSERT INTO SEL_VALOR_CAPACIDADE
SELECT cod_valor, cod_capacidade FROM SEL_VALOR, SEL_CAPACIDADE
WHERE cod_modelo = 1 AND cod_valor IN (iif(ordem <= 4, 6, 7), iif(ordem <= 4, 8, 9));

INSERT INTO SEL_MODELO_ANEXO (cod_anexo, cod_modelo, nro_ordem, anexo, anexo_tipo_mme, dsc_anexo, anexo_formato)
VALUES (1, 1, 1, 'dimensoes.png', 'image/png', 'Desenho dimensional', readfile('sample_drawing.png'));

-- Performance points --------------------------------------------------------------------------------

-- A size gives its nominal capacity with three rows at high speed, water 7/12 and air 26/19.
CREATE TEMP TABLE coils AS
SELECT DISTINCT cod_capacidade, cod_velocidade, cod_fila, cod_tipo,
       252.0 * SEL_CAPACIDADE.dsc_codigo AS nominal,
       (0.55 + 0.15 * cod_velocidade) * pow(cod_fila / 3.0, 0.45) AS share
FROM SEL_CAPACIDADE JOIN SEL_MODELO_TUBO_FILA USING (cod_modelo) JOIN SEL_TUBO USING (cod_tubo),
     SEL_VELOCIDADE, SEL_TIPO
WHERE iif(cod_tipo = 1, indrefrigeracao, indaquecimento);

-- Capacities per unit of the nominal one. A wet coil follows mostly the wet bulb; one that stays dry
-- gives only its sensible capacity.
CREATE TEMP TABLE loads AS
WITH water (t) AS (VALUES (5), (7), (9), (11)), rise (dt) AS (VALUES (3), (5), (7), (9)),
     dry (tbs) AS (VALUES (22), (24), (26), (28), (30)), wet (tbu) AS (VALUES (15), (17), (19), (21)),
     gaps AS (SELECT *, (tbs - t - 0.4 * dt) / 17 AS dry_gap, (tbu - t - 0.4 * dt) / 10 AS wet_gap
              FROM water, rise, dry, wet)
SELECT 1 AS cod_tipo, t, dt, tbs, tbu,
       max(0.72 * dry_gap, 0.2 * dry_gap + 0.8 * pow(wet_gap, 1.15)) AS total, 0.72 * dry_gap AS sensible
FROM gaps;

WITH water (t) AS (SELECT value FROM generate_series(35, 80, 5)), fall (dt) AS (VALUES (5), (10), (15)),
     dry (tbs) AS (VALUES (10), (15), (20), (24))
INSERT INTO loads SELECT 2, t, dt, tbs, 0, pow((t - 0.5 * dt - tbs) / 27, 1.05), 0 FROM water, fall, dry;

WITH points AS (SELECT *, round(nominal * share * total, 1) AS CT FROM coils JOIN loads USING (cod_tipo))
INSERT INTO SEL_TABELA
SELECT cod_capacidade, cod_tipo, cod_velocidade, cod_fila, t, dt, tbs, tbu,
       CT, round(nominal * share * sensible, 1),
       round((6 + 3 * cod_fila + nominal / 2500) * pow(CT / dt / (nominal / 5), 1.8), 2),
       round(CT / (3600 * dt), 4), 0
FROM points ORDER BY 1, 2, 3, 4;

INSERT INTO SEQUENCIA
          SELECT 'SEL_MODELO', 'cod_modelo', max(cod_modelo) + 1 FROM SEL_MODELO
UNION ALL SELECT 'SEL_CAPACIDADE', 'cod_capacidade', max(cod_capacidade) + 1 FROM SEL_CAPACIDADE
UNION ALL SELECT 'SEL_VELOCIDADE', 'cod_velocidade', max(cod_velocidade) + 1 FROM SEL_VELOCIDADE
UNION ALL SELECT 'SEL_FILA', 'cod_fila', max(cod_fila) + 1 FROM SEL_FILA
UNION ALL SELECT 'SEL_TUBO', 'cod_tubo', max(cod_tubo) + 1 FROM SEL_TUBO
UNION ALL SELECT 'SEL_MODELO_ANEXO', 'cod_anexo', max(cod_anexo) + 1 FROM SEL_MODELO_ANEXO;
