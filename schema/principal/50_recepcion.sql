-- The reception of stock-transfer delivery notes: the lines, tasks and observations of a delivery
-- note, what the reception reads of a note's header and of an article, and the two lists of
-- delivery notes still waiting for their reception.

-- A delivery note's header: from which deposit to which, and the stock motive it was made with.
ALTER TABLE dbo.V_MV_CPTE ADD IDDEPOSITO varchar(4) NULL
GO
ALTER TABLE dbo.V_MV_CPTE ADD IDDEPOSITO_DESTINO varchar(4) NULL
GO
ALTER TABLE dbo.V_MV_CPTE ADD IDMOTIVOSTOCK varchar(4) NULL
GO

-- How an article is handled when it is received: lots and serials (stock's columns), sizes
-- (the sizes' columns), expiry date, components by percentage, weighed.
ALTER TABLE dbo.V_MA_ARTICULOS ADD PERECEDERO bit NULL
GO
ALTER TABLE dbo.V_MA_ARTICULOS ADD INSUMOSPORPORCENTAJE bit NULL
GO
ALTER TABLE dbo.V_MA_ARTICULOS ADD PESABLE bit NULL
GO

-- The article lines of a voucher of the sales side. Cantidad is in the line's unit; the sales
-- unit (IdUnidadBase) holds CantidadUd, one line unit being Equiv_UDBase sales units when the
-- line carries them. CONTROLADOPOR holds "RECEPCIONADO|" and the reception's number once the
-- line was received.
CREATE TABLE dbo.V_MV_CPTEINSUMOS (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    SECUENCIA int NULL,
    IdArticulo varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    IdUnidad varchar(4) NULL,
    Cantidad decimal(18,4) NULL,
    Importe money NULL,
    Importe_S_IVA money NULL,
    Impuestos money NULL,
    Costo money NULL,
    Nro_Lote varchar(25) NULL,
    IdUnidadBase varchar(4) NULL,
    Equiv_UDBase decimal(18,4) NULL,
    CantidadUd decimal(18,4) NULL,
    Cuenta varchar(25) NULL,
    CONTROLADOPOR varchar(100) NULL,
    CONSTRAINT PK_V_MV_CPTEINSUMOS PRIMARY KEY CLUSTERED (ID)
)
GO

CREATE INDEX IX_V_MV_CPTEINSUMOS_CPTE ON dbo.V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IdArticulo)
GO

-- The task lines of a voucher; Horas holds minutes.
CREATE TABLE dbo.V_MV_CPTETAREAS (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    IDTAREA varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    Horas decimal(18,4) NULL,
    ValorHora money NULL,
    CONSTRAINT PK_V_MV_CPTETAREAS PRIMARY KEY CLUSTERED (ID)
)
GO

-- The observation lines of a voucher.
CREATE TABLE dbo.V_MV_CPTE_OBSERV (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    Observacion varchar(255) NULL,
    Importe money NULL,
    CONSTRAINT PK_V_MV_CPTE_OBSERV PRIMARY KEY CLUSTERED (ID)
)
GO

-- Delivery notes waiting for their reception: valid ("RM", not annulled, closed, finalised or
-- blocked) and addressed to a business unit. IDDEPOSITO is the deposit that receives the goods.
-- Notes that stay inside one unit are here too: the reception tells them apart. The list that
-- receives notes without a trip ("SV") takes every such note; the other one only the notes a trip
-- carries.
CREATE VIEW dbo.VT_V_MV_CPTE_PEDIDOS_X_UNEGSV AS
SELECT C.TC, C.IDCOMPROBANTE, C.IDCOMPLEMENTO, C.FECHA, C.CUENTA, C.Nombre, C.Importe, C.COMENTARIOS,
       C.TCORIGEN, C.COMPROBANTEORIGEN, C.IDMOTIVOSTOCK, C.UNEGOCIO, C.UNEGOCIO_DESTINO,
       C.IDDEPOSITO_DESTINO AS IDDEPOSITO, C.IDDEPOSITO AS IDDEPOSITO_ORIGEN
FROM dbo.V_MV_CPTE C
WHERE C.TC = '  RM' AND ISNULL(C.ANULADA, 0) = 0 AND ISNULL(C.CERRADA, 0) = 0
  AND ISNULL(C.FINALIZADA, 0) = 0 AND ISNULL(C.BLOQUEADA, 0) = 0
  AND C.UNEGOCIO_DESTINO IS NOT NULL
GO

CREATE VIEW dbo.VT_V_MV_CPTE_PEDIDOS_X_UNEG AS
SELECT P.* FROM dbo.VT_V_MV_CPTE_PEDIDOS_X_UNEGSV P
WHERE EXISTS (SELECT 1 FROM dbo.MV_APLICACION A
              WHERE A.TC = '  VJ' AND A.TCO_ORIGEN = P.TC AND A.IDCOMPROBANTE_ORIGEN = P.IDCOMPROBANTE)
GO
