-- Demo of the reception: business unit 1 (CASA CENTRAL, deposits 1 to 3) receives the delivery
-- notes ("RM") that business unit 2 (SUCURSAL NORTE, deposit 10) sends it. Codes are stored
-- right-aligned: units, deposits, business units, motives and voucher types to 4, articles to 25.
-- A note line's amounts (Importe, Importe_S_IVA, Impuestos, Costo) are per unit of the line; a
-- note's Importe is its total, its lines' quantities times their amounts.

-- Unit 1 receives transfers into deposit 1 and sends what differs to deposit 2 with motive 2.
UPDATE V_TA_UNIDADNEGOCIO SET DEPOSITOSASOCIADOS = '   1', IDDEPOSITODIF = '   2', MOTIVOPARADIFERENCIAS = '   2', MODIFICADIFERENCIAS = 1 WHERE Codigo = '   1'
INSERT INTO V_TA_UNIDADNEGOCIO (Codigo, Descripcion) VALUES ('   2', 'SUCURSAL NORTE')
INSERT INTO V_TA_UNIDADNEGOCIO (Codigo, Descripcion) VALUES ('   3', 'SUCURSAL SUR')
GO

INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES ('   1', 'DEPOSITO CENTRAL', '   1')
INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES ('   2', 'DEPOSITO DE DIFERENCIAS', '   1')
INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES ('   3', 'DEPOSITO ANEXO', '   1')
INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES ('  10', 'DEPOSITO NORTE', '   2')
INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES ('  20', 'DEPOSITO SUR', '   3')
GO

-- Receptions are posted with the transfer motive; quantities that differ go to the default one.
INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion) VALUES ('   1', 'TRANSFERENCIA ENTRE DEPOSITOS')
INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion) VALUES ('   2', 'DIFERENCIAS DE RECEPCION')
GO

-- The numbered book of receptions: point of sale 1, letter R, the operator may type the number.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, LETRAS, R_SUC_DEFAULT, R_NRO_DESDE, R_NRO_HASTA, R_ULTIMO_NRO, Modificanumeracion) VALUES ('  IR', 1, 'STOCK', 'R', 1, 1, 99999999, 4, 1)
GO

INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('STOCK', 'MotivoStockTransferencias', '1')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('STOCK', 'MotivoStockDefault', '2')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('STOCK', 'RecepcionaPedidosSinViaje', 'NO')
GO

-- Articles: plain, with lots, with serials, with both, perishable, weighed and sold by another
-- unit, one whose weighed flag was never set, and units and packs.
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 0, 0, 0, 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      101', 'VINO TINTO MALBEC 750 CC', '  UN', 1, 0, 0, 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      102', 'TELEVISOR LED 32 PULGADAS', '  UN', 0, 1, 0, 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      103', 'HELADERA NO FROST 360 L', '  UN', 1, 1, 0, 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      104', 'YOGUR BEBIBLE FRUTILLA 1 L', '  UN', 0, 0, 1, 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      105', 'QUESO CREMOSO HORMA', '  KG', 0, 0, 1, 0, 0, 1)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      106', 'FIDEOS SUELTOS', '  KG', 0, 0, 0, 0, 0, 1)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      107', 'SALAME TANDILERO', '  KG', NULL, NULL, NULL, NULL, NULL, NULL)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      109', 'PAN LACTAL BLANCO', '  UN', 0, 0, 1, 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      110', 'GASEOSA COLA 2.25 L', '  UN', 0, 0, 0, 0, 0, 0)
GO

-- One IDUNIDAD_EQUIV is Coeficiente IDUNIDAD: a cheese is 4.5 kilograms, a salami 0.35; a packet
-- of noodles is half a kilogram.
INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES ('                      105', '  KG', '  UN', 4.5)
INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES ('                      106', '  KG', '  PQ', 0.5)
INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES ('                      107', '  KG', '  UN', 0.35)
INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES ('                        1', '  UN', '  CJ', 10)
GO

-- The delivery notes. Pending for unit 1 at deposit 1: 101 to 104 and 106 (106 travels without a
-- trip); 105 goes to deposit 3; 080 is old; 090 and 093 were received together; 091 was received
-- by a reception annulled since; 092 stays inside unit 1; 094 goes to unit 3.
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000101R', '01/12/2026', '1001', 'SUCURSAL NORTE', 184460, 'REPOSICION SEMANAL ALMACEN', '  PE', '000100004501X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000102R', '03/12/2026', '1001', 'SUCURSAL NORTE', 2580, 'ELECTRO Y SECOS', '  PE', '000100004502X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000103R', '05/12/2026', '1001', 'SUCURSAL NORTE', 98760.2, 'FRESCOS Y VARIOS', '  PE', '000100004503X', '   2', '   1', '  10', '   1', '   2')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000104R', '07/12/2026', '1001', 'SUCURSAL NORTE', 0, 'ENVASES VACIOS', '  PE', '000100004504X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000105R', '08/12/2026', '1001', 'SUCURSAL NORTE', 600, 'PARA EL ANEXO', '  PE', '000100004505X', '   2', '   1', '  10', '   3', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000106R', '09/12/2026', '1001', 'SUCURSAL NORTE', 3100, 'RETIRA EL CLIENTE', '  PE', '000100004506X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000080R', '15/10/2026', '1001', 'SUCURSAL NORTE', 870, 'SALDO DE OCTUBRE', '  PE', '000100004480X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000090R', '20/11/2026', '1001', 'SUCURSAL NORTE', 2450, 'RECIBIDO EN NOVIEMBRE', '  PE', '000100004490X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000093R', '20/11/2026', '1001', 'SUCURSAL NORTE', 800, 'RECIBIDO EN NOVIEMBRE', '  PE', '000100004493X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000091R', '25/11/2026', '1001', 'SUCURSAL NORTE', 725, 'RECEPCION ANULADA', '  PE', '000100004491X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000092R', '26/11/2026', '1002', 'CASA CENTRAL', 700, 'MOVIMIENTO INTERNO', '  PE', '000100004492X', '   1', '   1', '   3', '   1', '   1')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000094R', '02/12/2026', '1003', 'SUCURSAL SUR', 2500, 'PARA LA SUCURSAL SUR', '  PE', '000100004494X', '   2', '   3', '  10', '  20', '   1')
GO

-- The trips that carry the notes (all but 106).
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000501X', '  RM', '000100000101R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000501X', '  RM', '000100000102R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000502X', '  RM', '000100000103R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000502X', '  RM', '000100000104R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000502X', '  RM', '000100000105R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000480X', '  RM', '000100000080R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000490X', '  RM', '000100000090R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000490X', '  RM', '000100000093R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000491X', '  RM', '000100000091R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000492X', '  RM', '000100000092R')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000494X', '  RM', '000100000094R')
GO

-- Lines of 101: a plain article, one with its lot, a cheese sent by the unit and sold by the
-- kilogram; a task of 90 minutes and an observation.
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000101R', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 24, 100, 82.64, 17.36, 62.5, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000101R', 2, '                      101', 'VINO TINTO MALBEC 750 CC', '  UN', 12, 480, 396.69, 83.31, 325, '|L2411|', '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000101R', 3, '                      105', 'QUESO CREMOSO HORMA', '  UN', 10, 17630, 14570.25, 3059.75, 12000, NULL, '  KG', 0, 0, '1001')
INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDTAREA, Descripcion, Horas, ValorHora) VALUES ('  RM', '000100000101R', 'DESCARGA', 'DESCARGA Y ESTIBA', 90, 2500)
INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, Observacion, Importe) VALUES ('  RM', '000100000101R', 'MERCADERIA CON PALLET RETORNABLE', 0)
GO

-- Lines of 102: the oil again in the same unit, yerba by the unit, televisions with serials,
-- noodles by the kilogram sold by the packet; the same task.
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000102R', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 12, 100, 82.64, 17.36, 62.5, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000102R', 2, '                        1', 'YERBA MATE 1 KG', '  UN', 40, 34.5, 28.51, 5.99, 20, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000102R', 3, '                      102', 'TELEVISOR LED 32 PULGADAS', '  UN', 2, 0, 0, 0, 0, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000102R', 4, '                      106', 'FIDEOS SUELTOS', '  KG', 10, 0, 0, 0, 0, NULL, '  PQ', 0, 0, '1001')
INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDTAREA, Descripcion, Horas, ValorHora) VALUES ('  RM', '000100000102R', 'DESCARGA', 'DESCARGA Y ESTIBA', 45, 2500)
GO

-- Lines of 103: yerba by the box (another unit than in 102), a refrigerator with lot and serial,
-- yoghurt, a salami whose weighed flag was never set, an article the master does not know, bread
-- sold in its own unit and soft drinks whose line carries its packs of six.
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000103R', 1, '                        1', 'YERBA MATE 1 KG', '  CJ', 5, 345, 285.12, 59.88, 200, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000103R', 2, '                      103', 'HELADERA NO FROST 360 L', '  UN', 1, 89000, 73553.72, 15446.28, 60000, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000103R', 3, '                      104', 'YOGUR BEBIBLE FRUTILLA 1 L', '  UN', 30, 150, 123.97, 26.03, 90, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000103R', 4, '                      107', 'SALAME TANDILERO', '  UN', 20, 176.76, 146.08, 30.68, 100, NULL, '  KG', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000103R', 5, '                      108', 'ARTICULO DADO DE BAJA', '  UN', 3, 0, 0, 0, 0, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000103R', 6, '                      109', 'PAN LACTAL BLANCO', '  UN', 15, 0, 0, 0, 0, NULL, '  un', 0, 7, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000103R', 7, '                      110', 'GASEOSA COLA 2.25 L', '  PK', 4, 0, 0, 0, 0, NULL, '  UN', 6, 24, '1001')
GO

-- Lines of the notes that are not pending, and of 106 and 105.
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000105R', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 6, 100, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000106R', 1, '                      109', 'PAN LACTAL BLANCO', '  UN', 20, 155, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000080R', 1, '                        2', 'AZUCAR 1 KG', '  UN', 30, 29, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta, CONTROLADOPOR) VALUES ('  RM', '000100000090R', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 10, 100, '  UN', 0, 0, '1001', 'RECEPCIONADO|000100000001R')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta, CONTROLADOPOR) VALUES ('  RM', '000100000090R', 2, '                        2', 'AZUCAR 1 KG', '  UN', 50, 29, '  UN', 0, 0, '1001', 'RECEPCIONADO|000100000001R')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta, CONTROLADOPOR) VALUES ('  RM', '000100000093R', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 8, 100, '  UN', 0, 0, '1001', 'RECEPCIONADO|000100000001R')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000091R', 1, '                        2', 'AZUCAR 1 KG', '  UN', 25, 29, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000092R', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 7, 100, '  UN', 0, 0, '1002')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000094R', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 25, 100, '  UN', 0, 0, '1003')
GO

-- Reception 0001-00000001-R of 090 and 093 into deposit 1: 090 as complement 1 (two sugars were
-- missing), its differences as complement 2 into the differences deposit, 093 as complement 3.
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, IdUnidad, Cantidad, IdMotivoStock, Tc_Origen, IdComprobante_Origen) VALUES ('  IR', '000100000001R', 1, 1, '27/11/2026', '   1', '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 10, '   1', '  RM', '000100000090R')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, IdUnidad, Cantidad, IdMotivoStock, Tc_Origen, IdComprobante_Origen) VALUES ('  IR', '000100000001R', 1, 2, '27/11/2026', '   1', '                        2', 'AZUCAR 1 KG', '  UN', 48, '   1', '  RM', '000100000090R')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, IdUnidad, Cantidad, IdMotivoStock, Tc_Origen, IdComprobante_Origen) VALUES ('  IR', '000100000001R', 2, 1, '27/11/2026', '   2', '                        2', 'AZUCAR 1 KG', '  UN', 2, '   2', '  RM', '000100000090R')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, IdUnidad, Cantidad, IdMotivoStock, Tc_Origen, IdComprobante_Origen) VALUES ('  IR', '000100000001R', 3, 1, '27/11/2026', '   1', '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 8, '   1', '  RM', '000100000093R')
GO

-- Reception 0001-00000002-R was entered from the purchases module (its origin is an order).
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, IdUnidad, Cantidad, IdMotivoStock, Tc_Origen, IdComprobante_Origen) VALUES ('  IR', '000100000002R', 1, 1, '28/11/2026', '   1', '                        2', 'AZUCAR 1 KG', '  UN', 100, '   1', '  OC', '000100000777X')
GO

-- Reception 0001-00000003-R of 091, annulled.
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, IdUnidad, Cantidad, IdMotivoStock, Tc_Origen, IdComprobante_Origen, ANULADO) VALUES ('  IR', '000100000003R', 1, 1, '29/11/2026', '   1', '                        2', 'AZUCAR 1 KG', '  UN', 25, '   1', '  RM', '000100000091R', 1)
GO
