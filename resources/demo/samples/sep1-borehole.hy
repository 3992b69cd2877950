BH 7, north of the well field, described after SEP 1
5324HY0007001BH 7             UBH 7 north of the well field                     
5324HY0007002 533398.20 5686305.70  164.10                                      
5324HY000700320032025                                                           
5324HY0007004                                                                   
5324HY0007005                                                                   
5324HY0007006                                                                   
5324HY0007007                                                                   
5324HY0007008                                                                   
5324HY0007009                                                                   
5324HY0007010                                                                   
5324HY0007011                                                                   
5324HY0007012                                                                   
5324HY0007013                                                                   
5324HY0007014                                                                   
5324HY0007015                                                                   
5324HY0007016                                                                   
5324HY0007017                                                                   
5324HY0007018                                                                   
5324HY00071000.30/Mu/s,h//qh/topsoil$
5324HY00071012.80/U/fs,t/bn/qw/loess loam$
5324HY00071026.10/G/s,x/gr/qw/Fulda terrace gravels$
5324HY00071038.00/T/u/gn/t/Tertiary clay$
