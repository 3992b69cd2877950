<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:exsl="http://exslt.org/common" xmlns:str="http://exslt.org/strings" extension-element-prefixes="exsl">
<xsl:output method="xml" indent="yes"/>
<xsl:key name="gt" match="GROUNDTYPE" use="@Code"/>
<xsl:template match="/"><xsl:variable name="t"><a><xsl:value-of select="key('gt','S')/@Name"/></a></xsl:variable><r><xsl:copy-of select="exsl:node-set($t)"/><xsl:for-each select="str:tokenize('a,b',',')"><x n="{position()}"><xsl:value-of select="."/></x></xsl:for-each><xsl:number value="12" format="I"/></r></xsl:template>
</xsl:stylesheet>
