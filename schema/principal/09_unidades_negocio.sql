-- Business units: each may name its deposit for transfers, its deposit and stock motive for
-- received quantities that differ, and whether the operator may change them.

CREATE TABLE dbo.V_TA_UNIDADNEGOCIO (
    Codigo varchar(4) NOT NULL,
    Descripcion varchar(100) NULL,
    DEPOSITOSASOCIADOS varchar(4) NULL,
    IDDEPOSITODIF varchar(4) NULL,
    MOTIVOPARADIFERENCIAS varchar(4) NULL,
    MODIFICADIFERENCIAS bit NULL,
    CONSTRAINT PK_V_TA_UNIDADNEGOCIO PRIMARY KEY CLUSTERED (Codigo)
)
GO
