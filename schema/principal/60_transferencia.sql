-- The transfer of purchase-order goods between deposits: what a purchase order's header says of its
-- motive and due date, the suppliers' alternative codes, the vehicles and drivers of a trip, what a
-- trip keeps of its load, and the stock of each deposit still tied to a purchase order.

-- A purchase order's due date and purchase motive.
ALTER TABLE dbo.C_MV_CPTE ADD Vencimiento datetime NULL
GO
ALTER TABLE dbo.C_MV_CPTE ADD idmotivocpravta varchar(4) NULL
GO

CREATE TABLE dbo.V_TA_MOTIVOCPRA (
    IDMOTIVOCPRA varchar(4) NOT NULL,
    DESCRIPCION varchar(100) NULL,
    CONSTRAINT PK_V_TA_MOTIVOCPRA PRIMARY KEY CLUSTERED (IDMOTIVOCPRA)
)
GO

-- A supplier may be typed by its alternative code, as a client is.
ALTER TABLE dbo.VT_PROVEEDORES ADD CODIGOOPCIONAL varchar(25) NULL
GO

-- The vehicles and drivers a trip names; codes right-aligned to 4 where they fit.
CREATE TABLE dbo.MA_VEHICULOS (
    PATENTE varchar(10) NOT NULL,
    TIPO_VEHICULO varchar(100) NULL,
    CONSTRAINT PK_MA_VEHICULOS PRIMARY KEY CLUSTERED (PATENTE)
)
GO

CREATE TABLE dbo.MA_CHOFERES (
    CODIGO varchar(10) NOT NULL,
    APELLIDO varchar(50) NULL,
    NOMBRES varchar(50) NULL,
    CONSTRAINT PK_MA_CHOFERES PRIMARY KEY CLUSTERED (CODIGO)
)
GO

-- What a trip ("VJ") keeps: its vehicle, driver and seal, the totals of its load and the business
-- unit it goes to.
ALTER TABLE dbo.MV_VIAJES ADD
    VEHICULO varchar(10) NULL,
    CHOFER varchar(10) NULL,
    NOMBRE_CHOFER varchar(100) NULL,
    PRECINTO varchar(250) NULL,
    OBSERVACIONES varchar(250) NULL,
    TOTAL_KILOS decimal(18,4) NULL,
    TOTAL_BULTOS decimal(18,4) NULL,
    TOTAL_M3 decimal(18,4) NULL,
    TOTAL_PALLETS decimal(18,4) NULL,
    TOTAL_IMPORTE money NULL,
    UNEGOCIO_DESTINO varchar(4) NULL
GO

-- The stock movements of a purchase order's goods, found by the order: the transfer's detail reads
-- what each chosen order holds in the origin deposit, and what transfers took of it.
CREATE INDEX IX_V_MV_STOCK_ORIGEN ON dbo.V_MV_STOCK (Tc_Origen, IdComprobante_Origen, IdDeposito)
GO

-- The transfers a trip carries, found by the trip: those made on it after the one that opened it
-- name it in IDVIAJE. A continued trip's load and save read them, and so does its annulment.
CREATE INDEX IX_V_MV_STOCK_VIAJE ON dbo.V_MV_STOCK (IDVIAJE, TC, IdComprobante)
GO

-- The stock of a deposit still tied to the purchase order that brought it in: the movements whose
-- origin is the order, summed per deposit, supplier, article, unit and lot. A purchase reception
-- puts the order's goods into a deposit; each transfer takes them out of one deposit and into
-- another under the same origin. The base units are counted as STK_MOVIMIENTOS_UD counts each row
-- (unknown, NULL, while a row has a base no equivalence gives), as the transfer reads them.
CREATE VIEW dbo.STK_ARTICULOS_DEPOSITOS_OC AS
SELECT S.IdDeposito AS IDDEPOSITO, S.CuentaProveedor AS CUENTAPROVEEDOR, S.Tc_Origen AS TC_ORIGEN,
       S.IdComprobante_Origen AS IDCOMPROBANTE_ORIGEN, S.IdArticulo AS IDARTICULO, S.IdUnidad AS IDUNIDAD,
       S.NroLote AS NROLOTE, SUM(S.Cantidad) AS CANTIDAD,
       CASE WHEN COUNT(*) = COUNT(S.BASEUD) THEN SUM(S.BASEUD) END AS CANTIDADUD
FROM dbo.STK_MOVIMIENTOS_UD S
WHERE S.Tc_Origen = '  OC' AND S.Anulado = 0
GROUP BY S.IdDeposito, S.CuentaProveedor, S.Tc_Origen, S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad,
         S.NroLote
GO
