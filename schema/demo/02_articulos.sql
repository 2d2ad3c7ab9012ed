-- Demo business unit 1, which names no deposits of its own, and two articles with bar
-- codes (right-aligned to 25, as article codes are).

INSERT INTO V_TA_UNIDADNEGOCIO (Codigo, Descripcion) VALUES ('   1', 'CASA CENTRAL')
GO

INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, idTipo, codigobarra) VALUES ('                        1', 'YERBA MATE 1 KG', 'UN', '   1', '            7790001000014')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, idTipo, codigobarra, CODIGOBARRADUN, UD_TTE) VALUES ('                        2', 'AZUCAR 1 KG', 'UN', '   1', '            7790002000013', '           17790002000010', 'CJ')
GO
