-- A delivery note for trying item details in the reception: RM 107 from unit 2 into deposit 1 of
-- unit 1, on trip 503, with two televisions that take serials, six shirts of one size, colour and
-- sex (the size travels in the lot column), three boxes of twelve beers of lot C3, four cheeses
-- weighed by the kilogram (4.5 kg each) and 20 kg of loose noodles sold by the packet. The shirts
-- and the beer are the articles of order 206 (30_detalles.sql).
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, COMENTARIOS, TCORIGEN, COMPROBANTEORIGEN, UNEGOCIO, UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '000100000107R', '10/12/2026', '1001', 'SUCURSAL NORTE', 479120, 'PRUEBA ITEMS', '  PE', '000100004507X', '   2', '   1', '  10', '   1', '   1')
INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', '000100000503X', '  RM', '000100000107R')
GO

INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000107R', 1, '                      102', 'TELEVISOR LED 32 PULGADAS', '  UN', 2, 180000, 148760.33, 31239.67, 120000, NULL, '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000107R', 2, '                      120', 'REMERA ALGODON', '  UN', 6, 5000, 4132.23, 867.77, 3000, '|M-AZUL-U|', '  UN', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000107R', 3, '                      121', 'CERVEZA LATA 473', '  CJ', 3, 3600, 2975.21, 624.79, 2400, '|C3|', '  UN', 12, 36, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000107R', 4, '                      105', 'QUESO CREMOSO HORMA', '  UN', 4, 17630, 14570.25, 3059.75, 12000, NULL, '  KG', 0, 0, '1001')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, Nro_Lote, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '000100000107R', 5, '                      106', 'FIDEOS SUELTOS', '  KG', 20, 390, 322.31, 67.69, 250, NULL, '  PQ', 0, 0, '1001')
GO
