-- What loading a stored voucher back into the voucher grids reads: the rest of a voucher's header,
-- lines, tasks and observations on both sides (sales "V_", purchases "C_"), what the article master
-- and the price lists say of an article, the headings of the chart of accounts, and the views of
-- what has already been delivered or applied of each line of a voucher.

-- A header: the customer's VAT condition, the exchange rate of its currency, the delivery run it
-- belongs to (-1: delivered in several runs) and whether its goods go on loan (1).
ALTER TABLE dbo.V_MV_CPTE ADD
    CondicionIva smallint NULL,
    Cotizacion money NULL,
    IdReparto int NULL,
    EnComodato int NULL
GO
ALTER TABLE dbo.C_MV_CPTE ADD
    CondicionIva smallint NULL,
    Cotizacion money NULL,
    IdReparto int NULL,
    EnComodato int NULL
GO

-- A line of a voucher. Cantidad is in the line's unit (IdUnidad); CantidadUd is the same quantity in
-- the base unit (IdUnidadBase), one line unit being Equiv_UDBase base units. CANT_KG, CANT_M3 and
-- Cant_BL are its weight, volume and bundles; Espesor, Ancho, Ud_Pr and Importe_Ud its measures and
-- its price per pricing unit in the timber trade. Total is the line's amount without VAT, TotalFinal
-- with it. Tc_Origen, IdComprobante_Origen and Id_Origen name the line of another voucher this one
-- was made from (as the stock rows do); Recepcion -999 marks a line that goes on a further sheet.
ALTER TABLE dbo.V_MV_CPTEINSUMOS ADD
    exento bit NULL,
    AlicIVA decimal(18,4) NULL,
    iTC money NULL,
    Total money NULL,
    TotalFinal money NULL,
    PorcDto decimal(18,4) NULL,
    IdLista varchar(4) NULL,
    IdDeposito varchar(4) NULL,
    Presentacion varchar(50) NULL,
    Cantidadpreparada decimal(18,4) NULL,
    CANTIDADAFACTURAR decimal(18,4) NULL,
    PALLETS int NULL,
    Recepcion int NULL,
    CANT_KG decimal(18,4) NULL,
    CANT_M3 decimal(18,4) NULL,
    Cant_BL decimal(18,4) NULL,
    Nro_Serie varchar(25) NULL,
    IdOrigen varchar(4) NULL,
    Precio_Lista money NULL,
    CodigoArtProveedor varchar(25) NULL,
    Espesor decimal(18,4) NULL,
    Ancho decimal(18,4) NULL,
    Ud_Pr varchar(4) NULL,
    Importe_Ud money NULL,
    Tc_Origen varchar(4) NULL,
    IdComprobante_Origen varchar(13) NULL,
    Id_Origen int NULL
GO
ALTER TABLE dbo.C_MV_CPTEINSUMOS ADD
    Importe_S_IVA money NULL,
    Impuestos money NULL,
    Costo money NULL,
    exento bit NULL,
    AlicIVA decimal(18,4) NULL,
    iTC money NULL,
    Total money NULL,
    TotalFinal money NULL,
    PorcDto decimal(18,4) NULL,
    IdLista varchar(4) NULL,
    IdDeposito varchar(4) NULL,
    Presentacion varchar(50) NULL,
    Cantidadpreparada decimal(18,4) NULL,
    CANTIDADAFACTURAR decimal(18,4) NULL,
    PALLETS int NULL,
    Recepcion int NULL,
    CANT_KG decimal(18,4) NULL,
    CANT_M3 decimal(18,4) NULL,
    Cant_BL decimal(18,4) NULL,
    Nro_Serie varchar(25) NULL,
    IdOrigen varchar(4) NULL,
    Precio_Lista money NULL,
    CodigoArtProveedor varchar(25) NULL,
    Espesor decimal(18,4) NULL,
    Ancho decimal(18,4) NULL,
    Ud_Pr varchar(4) NULL,
    Importe_Ud money NULL,
    Tc_Origen varchar(4) NULL,
    IdComprobante_Origen varchar(13) NULL,
    Id_Origen int NULL
GO

-- A task: price per hour with and without VAT, its dates, technician, priority and user, and the
-- file it belongs to.
ALTER TABLE dbo.V_MV_CPTETAREAS ADD
    valorHora_S_Iva money NULL,
    Total money NULL,
    descripcionadicional varchar(255) NULL,
    FechaEstInicio datetime NULL,
    FechaEstFin datetime NULL,
    IdTecnico varchar(4) NULL,
    FechaREALInicio datetime NULL,
    FechaREALFin datetime NULL,
    Prioridad int NULL,
    Usuario int NULL,
    FHPRESENTACION datetime NULL,
    FHEMISION datetime NULL,
    NROEXP varchar(20) NULL,
    FhEntrega datetime NULL
GO

-- A purchase voucher is found by its supplier (CUENTA), not by its complement.
CREATE TABLE dbo.C_MV_CPTETAREAS (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    CUENTA varchar(25) NULL,
    IDTAREA varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    Horas decimal(18,4) NULL,
    ValorHora money NULL,
    valorHora_S_Iva money NULL,
    Total money NULL,
    CONSTRAINT PK_C_MV_CPTETAREAS PRIMARY KEY CLUSTERED (ID)
)
GO

-- An observation of kind 'OC' is an other concept of the voucher: a free line with an amount.
ALTER TABLE dbo.V_MV_CPTE_OBSERV ADD
    TIPO_OBS varchar(4) NULL,
    Importe_S_IVA money NULL,
    NroViaje varchar(13) NULL
GO

CREATE TABLE dbo.C_MV_CPTE_OBSERV (
    ID int IDENTITY(1,1) NOT NULL,
    TC varchar(4) NOT NULL,
    IDCOMPROBANTE varchar(13) NOT NULL,
    IDCOMPLEMENTO int NOT NULL DEFAULT 0,
    CUENTA varchar(25) NULL,
    TIPO_OBS varchar(4) NULL,
    Observacion varchar(255) NULL,
    Importe money NULL,
    Importe_S_IVA money NULL,
    NroViaje varchar(13) NULL,
    CONSTRAINT PK_C_MV_CPTE_OBSERV PRIMARY KEY CLUSTERED (ID)
)
GO

-- An article: its internal taxes per unit, presentation, VAT exemption and rate, accounting account,
-- abbreviated description ("PROFORMA" and a rate for the proforma invoices), and whether a line asks
-- for its unit equivalence and for its measures ("SI", "NO" ...).
ALTER TABLE dbo.V_MA_ARTICULOS ADD
    Impuestos money NULL,
    Presentacion varchar(50) NULL,
    exento bit NULL,
    TasaIVA decimal(18,4) NULL,
    CuentaContable varchar(25) NULL,
    Descripabrev varchar(50) NULL,
    PIDEEQUIVALENCIA bit NULL,
    PIDEMEDIDAS varchar(10) NULL
GO

-- Whether the prices of a list include VAT, and the lists of every article as the vouchers read
-- them.
ALTER TABLE dbo.V_MA_PRECIOS ADD CONIVA bit NULL
GO

CREATE VIEW dbo.VT_MA_PRECIOS_ARTICULOS AS
SELECT P.IDARTICULO, P.IDLISTA, P.TIPOLISTA, P.IDARTICULOPROVEEDOR, P.idunidad, P.CONIVA
FROM dbo.V_MA_PRECIOS P
GO

-- A heading of the chart of accounts takes no entries.
ALTER TABLE dbo.MA_CUENTAS ADD Titulo bit NULL
GO

-- The views of what a sales voucher's lines hold and what has been delivered or applied of them. They
-- stand in for the family's own views, which give no unit: the loader reads from them only their
-- filters and quantities, and takes the line and unit of what they count from the same rows of the
-- tables under them, so those reads must select what the views select.

-- The lines of the sales vouchers, by voucher and article.
CREATE VIEW dbo.VT_V_MV_CPTEINSUMOS_CONS2 AS
SELECT I.ID, I.TC, I.IDCOMPROBANTE, I.IDCOMPLEMENTO, I.SECUENCIA, I.IdArticulo AS IDARTICULO, I.Cantidad
FROM dbo.V_MV_CPTEINSUMOS I
GO

-- What the stock movements made from a sales voucher (its delivery runs) have taken out of stock of
-- each of its lines: TC, IDCOMPROBANTE and ID_ORIGEN name the line the movement was made from, and
-- CANTIDAD counts the units taken out (a return counts against them), in the movement's own unit,
-- which need not be the line's. Annulled movements are left out.
CREATE VIEW dbo.VT_V_MV_Stock_Cons AS
SELECT S.Tc_Origen AS TC, S.IdComprobante_Origen AS IDCOMPROBANTE, S.Id_Origen AS ID_ORIGEN,
       S.IdArticulo AS IDARTICULO, -S.Cantidad AS CANTIDAD
FROM dbo.V_MV_STOCK S
WHERE S.Tc_Origen IS NOT NULL AND S.Anulado = 0
GO

-- What the vouchers made from a sales voucher have applied of each of its lines: TCO_ORIGEN,
-- IDCOMPROBANTEORIGEN and ID_ORIGEN name the line, CantidadAplicada the quantity of a line made from
-- it, in that line's own unit (an invoice made from an order in boxes may be in kilograms).
-- Annulled vouchers apply nothing.
CREATE VIEW dbo.VT_V_MV_INSUMOS_APLICACION AS
SELECT I.Tc_Origen AS TCO_ORIGEN, I.IdComprobante_Origen AS IDCOMPROBANTEORIGEN, I.Id_Origen AS ID_ORIGEN,
       I.IdArticulo AS IDARTICULO, I.TC, I.IDCOMPROBANTE, I.IDCOMPLEMENTO, I.Cantidad AS CantidadAplicada
FROM dbo.V_MV_CPTEINSUMOS I
WHERE I.Tc_Origen IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM dbo.V_MV_CPTE C
                  WHERE C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO
                    AND C.ANULADA = 1)
GO
