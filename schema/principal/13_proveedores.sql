-- The suppliers, by account code, as the family's lists read them.

CREATE TABLE dbo.VT_PROVEEDORES (
    CODIGO varchar(25) NOT NULL,
    RAZON_SOCIAL varchar(100) NULL,
    Dada_De_Baja bit NULL DEFAULT 0,
    CONSTRAINT PK_VT_PROVEEDORES PRIMARY KEY CLUSTERED (CODIGO)
)
GO
