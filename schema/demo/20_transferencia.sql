-- Demo of the transfers between deposits of business unit 1: purchase orders ("OC") of two
-- suppliers whose goods the purchases module received into the central deposit (1) with a
-- supplier's delivery note ("RC"), and two transfers ("TR") already made from there to the annex
-- (3), one on a finished trip ("VJ"), one on a trip still open. Differences go to deposit 2.
-- Codes are stored right-aligned: units, deposits, business units, motives and voucher types to 4,
-- articles to 25. An order line's Importe is per unit of the line; an order's Importe is its total,
-- its lines' quantities times their amounts, and a trip's TOTAL_IMPORTE what it carried priced so.

INSERT INTO VT_PROVEEDORES (CODIGO, CODIGOOPCIONAL, RAZON_SOCIAL, Dada_De_Baja) VALUES ('2001', 'LITORAL', 'DISTRIBUIDORA DEL LITORAL', 0)
INSERT INTO VT_PROVEEDORES (CODIGO, CODIGOOPCIONAL, RAZON_SOCIAL, Dada_De_Baja) VALUES ('2002', NULL, 'LACTEOS PAMPA', 0)
GO

INSERT INTO V_TA_MOTIVOCPRA (IDMOTIVOCPRA, DESCRIPCION) VALUES ('   1', 'REPOSICION')
INSERT INTO V_TA_MOTIVOCPRA (IDMOTIVOCPRA, DESCRIPCION) VALUES ('   2', 'COMPRA ESPECIAL')
GO

INSERT INTO MA_VEHICULOS (PATENTE, TIPO_VEHICULO) VALUES ('AB123CD', 'CAMION CON ACOPLADO')
INSERT INTO MA_VEHICULOS (PATENTE, TIPO_VEHICULO) VALUES ('AC456EF', 'FURGON REFRIGERADO')
INSERT INTO MA_CHOFERES (CODIGO, APELLIDO, NOMBRES) VALUES ('   1', 'GOMEZ', 'JUAN CARLOS')
INSERT INTO MA_CHOFERES (CODIGO, APELLIDO, NOMBRES) VALUES ('   2', 'PEREZ', 'MARIA')
GO

-- The numbered books: transfers at point of sale 1, letter X, which the operator may type over;
-- trips at point of sale 1, letter X, which the operator may not.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, LETRAS, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO, Modificanumeracion) VALUES ('  TR', 1, 'STOCK', 'X', 1, 1, 99999999, 3, 1)
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, LETRAS, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO, Modificanumeracion) VALUES ('  VJ', 1, 'VENTAS', 'X', 1, 1, 99999999, 603, 0)
-- The purchase orders' book, at point of sale 1: the collector's files carry six digits of an
-- order's number, and the import takes the rest of the key from here.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, LETRAS, A_SUC_DEFAULT) VALUES ('  OC', 1, 'COMPRAS', 'X', 1)
GO

-- The purchase orders. 201 (oil, wine with lots, televisions with serials) and 202 (yoghurt, which
-- perishes, and cheese bought by the unit and kept by the kilogram) wait in deposit 1; 203 went on
-- to the annex on the open trip; 204 went there in part on the finished trip; 205 is not received
-- yet; 9990 is a point of sale the order frame never offers.
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, Vencimiento, CUENTA, NOMBRE, Importe, COMENTARIOS, idmotivocpravta) VALUES ('  OC', '000100000201X', '0001', '00000201', 'X', '01/12/2026', '31/12/2026', '2001', 'DISTRIBUIDORA DEL LITORAL', 188200.5, 'ALMACEN Y ELECTRO', '   1')
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, Vencimiento, CUENTA, NOMBRE, Importe, COMENTARIOS, idmotivocpravta) VALUES ('  OC', '000100000202X', '0001', '00000202', 'X', '02/12/2026', '15/12/2026', '2002', 'LACTEOS PAMPA', 180800, 'LACTEOS Y QUESOS', '   1')
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, Vencimiento, CUENTA, NOMBRE, Importe, COMENTARIOS, idmotivocpravta) VALUES ('  OC', '000200000203A', '0002', '00000203', 'A', '03/12/2026', '20/12/2026', '2001', 'DISTRIBUIDORA DEL LITORAL', 1000, 'ACEITE PARA EL ANEXO', '   2')
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, Vencimiento, CUENTA, NOMBRE, Importe, COMENTARIOS, idmotivocpravta) VALUES ('  OC', '000100000204X', '0001', '00000204', 'X', '04/12/2026', '24/12/2026', '2002', 'LACTEOS PAMPA', 7200, 'GASEOSAS', NULL)
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, Vencimiento, CUENTA, NOMBRE, Importe, COMENTARIOS, idmotivocpravta) VALUES ('  OC', '000100000205X', '0001', '00000205', 'X', '05/12/2026', '05/01/2027', '2001', 'DISTRIBUIDORA DEL LITORAL', 600, 'AUN NO RECIBIDA', '   1')
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, Vencimiento, CUENTA, NOMBRE, Importe, COMENTARIOS, idmotivocpravta) VALUES ('  OC', '999000000001X', '9990', '00000001', 'X', '05/12/2026', '05/01/2027', '2001', 'DISTRIBUIDORA DEL LITORAL', 0, 'PUNTO DE VENTA DE PRUEBA', NULL)
GO

INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '000100000201X', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 24, 100, '  UN', 0, 0, '2001')
INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '000100000201X', 2, '                      101', 'VINO TINTO MALBEC 750 CC', '  UN', 12, 480, '  UN', 0, 0, '2001')
INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '000100000201X', 3, '                      102', 'TELEVISOR LED 32 PULGADAS', '  UN', 2, 90020.25, '  UN', 0, 0, '2001')
INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '000100000202X', 1, '                      104', 'YOGUR BEBIBLE FRUTILLA 1 L', '  UN', 30, 150, '  UN', 0, 0, '2002')
INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '000100000202X', 2, '                      105', 'QUESO CREMOSO HORMA', '  UN', 10, 17630, '  KG', 4.5, 45, '2002')
INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '000200000203A', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 10, 100, '  UN', 0, 0, '2001')
INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '000100000204X', 1, '                      110', 'GASEOSA COLA 2.25 L', '  UN', 12, 600, '  UN', 0, 0, '2002')
INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '000100000205X', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 6, 100, '  UN', 0, 0, '2001')
GO

-- The supplier's delivery notes that brought the orders' goods into deposit 1 (the wine by lot,
-- the televisions by serial).
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000301R', 1, 1, '06/12/2026', '   1', '                      100', 'ACEITE DE GIRASOL 1.5 L', NULL, NULL, '  UN', 24, 24, '  UN', '2001', '  OC', '000100000201X')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000301R', 1, 2, '06/12/2026', '   1', '                      101', 'VINO TINTO MALBEC 750 CC', '                    L2501', NULL, '  UN', 8, 8, '  UN', '2001', '  OC', '000100000201X')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000301R', 1, 3, '06/12/2026', '   1', '                      101', 'VINO TINTO MALBEC 750 CC', '                    L2502', NULL, '  UN', 4, 4, '  UN', '2001', '  OC', '000100000201X')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000301R', 1, 4, '06/12/2026', '   1', '                      102', 'TELEVISOR LED 32 PULGADAS', NULL, '                  TV-0001', '  UN', 1, 1, '  UN', '2001', '  OC', '000100000201X')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000301R', 1, 5, '06/12/2026', '   1', '                      102', 'TELEVISOR LED 32 PULGADAS', NULL, '                  TV-0002', '  UN', 1, 1, '  UN', '2001', '  OC', '000100000201X')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000302R', 1, 1, '06/12/2026', '   1', '                      104', 'YOGUR BEBIBLE FRUTILLA 1 L', NULL, NULL, '  UN', 30, 30, '  UN', '2002', '  OC', '000100000202X')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000302R', 1, 2, '06/12/2026', '   1', '                      105', 'QUESO CREMOSO HORMA', NULL, NULL, '  UN', 10, 45, '  KG', '2002', '  OC', '000100000202X')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000303R', 1, 1, '07/12/2026', '   1', '                      100', 'ACEITE DE GIRASOL 1.5 L', NULL, NULL, '  UN', 10, 10, '  UN', '2001', '  OC', '000200000203A')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000304R', 1, 1, '07/12/2026', '   1', '                      110', 'GASEOSA COLA 2.25 L', NULL, NULL, '  UN', 12, 12, '  UN', '2002', '  OC', '000100000204X')
GO

-- Transfer 0001-00000001-X took 5 of the soft drinks of 204 to the annex on trip 601, finished
-- since; transfer 0001-00000002-X took the oil of 203 there on trip 602, still open. Each order is
-- one complement: its rows out of the origin first, then the same rows into the destination. Both
-- were made by business unit 1, as their rows record.
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IDDEPOSITO_DESTINO, IdArticulo, Descripcion, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, IdMotivoStock, Tc_Origen, IdComprobante_Origen, UNEGOCIO) VALUES ('  TR', '000100000001X', 1, 1, '07/12/2026', '   1', '   3', '                      110', 'GASEOSA COLA 2.25 L', '  UN', -5, -5, '  UN', '2002', '   1', '  OC', '000100000204X', '   1')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IDDEPOSITO_DESTINO, IdArticulo, Descripcion, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, IdMotivoStock, Tc_Origen, IdComprobante_Origen, UNEGOCIO) VALUES ('  TR', '000100000001X', 1, 2, '07/12/2026', '   3', '   1', '                      110', 'GASEOSA COLA 2.25 L', '  UN', 5, 5, '  UN', '2002', '   1', '  OC', '000100000204X', '   1')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IDDEPOSITO_DESTINO, IdArticulo, Descripcion, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, IdMotivoStock, Tc_Origen, IdComprobante_Origen, UNEGOCIO) VALUES ('  TR', '000100000002X', 1, 1, '09/12/2026', '   1', '   3', '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', -10, -10, '  UN', '2001', '   1', '  OC', '000200000203A', '   1')
INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IDDEPOSITO_DESTINO, IdArticulo, Descripcion, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, IdMotivoStock, Tc_Origen, IdComprobante_Origen, UNEGOCIO) VALUES ('  TR', '000100000002X', 1, 2, '09/12/2026', '   3', '   1', '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 10, 10, '  UN', '2001', '   1', '  OC', '000200000203A', '   1')
GO

INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA, FECHA_FINALIZACION, VEHICULO, CHOFER, NOMBRE_CHOFER, PRECINTO, OBSERVACIONES, TOTAL_KILOS, TOTAL_BULTOS, TOTAL_M3, TOTAL_PALLETS, TOTAL_IMPORTE, UNEGOCIO_DESTINO) VALUES ('  VJ', '000100000601X', '07/12/2026', '08/12/2026', 'AB123CD', '   1', 'GOMEZ JUAN CARLOS', 'PR-0601', 'ENTREGADO COMPLETO', 11.25, 5, 0.1, 0, 3000, '   1')
INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA, FECHA_FINALIZACION, VEHICULO, CHOFER, NOMBRE_CHOFER, PRECINTO, OBSERVACIONES, TOTAL_KILOS, TOTAL_BULTOS, TOTAL_M3, TOTAL_PALLETS, TOTAL_IMPORTE, UNEGOCIO_DESTINO) VALUES ('  VJ', '000100000602X', '09/12/2026', NULL, 'AC456EF', '   2', 'PEREZ MARIA', 'PR-0602', 'SIGUE AL DEPOSITO CENTRAL', 15, 10, 0.2, 1, 1000, '   1')
GO

INSERT INTO MV_APLICACION (Cuenta, TC, Sucursal, Numero, Letra, IDCOMPROBANTE, TCO_ORIGEN, Sucursal_Origen, Numero_Origen, Letra_Origen, IDCOMPROBANTE_ORIGEN) VALUES ('2002', '  TR', '0001', '00000001', 'X', '000100000001X', '  VJ', '0001', '00000601', 'X', '000100000601X')
INSERT INTO MV_APLICACION (Cuenta, TC, Sucursal, Numero, Letra, IDCOMPROBANTE, TCO_ORIGEN, Sucursal_Origen, Numero_Origen, Letra_Origen, IDCOMPROBANTE_ORIGEN) VALUES ('2001', '  TR', '0001', '00000002', 'X', '000100000002X', '  VJ', '0001', '00000602', 'X', '000100000602X')
GO

-- What the orders ask besides goods (hours in minutes): the unloading, which both orders of deposit
-- 1 ask, and the cold chain; and their notes, one of them in both.
INSERT INTO C_MV_CPTETAREAS (TC, IDCOMPROBANTE, CUENTA, IDTAREA, Descripcion, Horas, ValorHora) VALUES ('  OC', '000100000201X', '2001', 'DESC', 'DESCARGA Y ESTIBA', 90, 1200)
INSERT INTO C_MV_CPTETAREAS (TC, IDCOMPROBANTE, CUENTA, IDTAREA, Descripcion, Horas, ValorHora) VALUES ('  OC', '000100000202X', '2002', 'DESC', 'DESCARGA Y ESTIBA', 30, 1200)
INSERT INTO C_MV_CPTETAREAS (TC, IDCOMPROBANTE, CUENTA, IDTAREA, Descripcion, Horas, ValorHora) VALUES ('  OC', '000100000202X', '2002', 'FRIO', 'CONTROL DE CADENA DE FRIO', 45, 1500)
INSERT INTO C_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, CUENTA, Observacion, Importe) VALUES ('  OC', '000100000201X', '2001', 'ENTREGAR POR LA PUERTA 2', 0)
INSERT INTO C_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, CUENTA, Observacion, Importe) VALUES ('  OC', '000100000202X', '2002', ' Entregar por la puerta 2', 0)
INSERT INTO C_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, CUENTA, Observacion, Importe) VALUES ('  OC', '000100000202X', '2002', 'MANTENER REFRIGERADO', 0)
GO
