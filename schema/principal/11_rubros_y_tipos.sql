-- The article categories and article types, by which the voucher totals break articles down.
-- Later changes add the columns they need here.

CREATE TABLE dbo.V_ta_Rubros (
    IdRubro varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_V_ta_Rubros PRIMARY KEY CLUSTERED (IdRubro)
)
GO

CREATE TABLE dbo.V_ta_TipoArticulo (
    Tipo varchar(25) NOT NULL,
    Descripcion varchar(100) NULL,
    CONSTRAINT PK_V_ta_TipoArticulo PRIMARY KEY CLUSTERED (Tipo)
)
GO
